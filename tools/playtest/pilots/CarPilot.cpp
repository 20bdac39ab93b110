#include "engine/content/Content.h"
#include "engine/physics/Physics.h"
#include "game/common/HealthHandler.h"
#include "game/level/screens/DeathCanvasHandler.h"
#include "game/level/screens/WinCanvasHandler.h"
#include "game/open_world/car/CarAgentHandler.h"
#include "playtest/Pilot.h"

namespace flushpoint {

namespace {

/// Rides in the open world's car and does the one thing its player does: drags on the screen to aim the turret, at
/// the boss while the car is held at a blockpost and otherwise at whatever stands in the way ahead.
class CarPilot : public Pilot {
    static constexpr int kAimFinger = 6;
    /// Pixels of drag for each degree that the aim is off, and at most in one frame.
    static constexpr float kPixelsPerDegree = 3;
    static constexpr float kLongestStroke = 45;
    static constexpr float kSightRange = 60;
    /// Some six pixels at the car camera's field of view.
    static constexpr float kAimErrorDegrees = 0.5f;

    bool Applies(World& world) override {
        if (!_car) _car = world.Find<CarAgentHandler>();
        return static_cast<bool>(_car);
    }

    void Act(World& world, Hands& hands) override {
        if (!_lead) _lead = world.Top().Find("Gun/Lead");
        if (!_lead || _car->GetHealthHandler().IsDead()) return hands.Up(kAimFinger, _finger);
        const std::optional<Vec3> target = ChooseTarget(world);
        if (!target) return;
        const Vec3 way = Normalized(*target - _lead->Position());
        const float yaw = glm::degrees(std::atan2(way.x, way.z));
        const float pitch = -glm::degrees(std::asin(std::clamp(way.y, -1.0f, 1.0f)));
        const Vec3 aim = EulerAngles(_lead->Rotation());
        // A person's aim wavers by a few pixels about the target.
        const float waver = GetEyes().AimError(world, kAimErrorDegrees);
        const Vec2 error(Wrap(yaw + waver - aim.y), aim.x - pitch + waver * 0.5f);
        if (std::abs(error.x) < 0.5f && std::abs(error.y) < 0.5f) return;
        Drag(world, hands, glm::clamp(error * kPixelsPerDegree, -kLongestStroke, kLongestStroke));
    }

    std::optional<Outcome> Result(World& world) override {
        if (world.Find<WinCanvasHandler>()) return Outcome::Won;
        if (world.Find<DeathCanvasHandler>()) return Outcome::Lost;
        return std::nullopt;
    }

    /// Where the boss of the blockpost was seen while the car fights, else the nearest live thing on the target
    /// layers ahead.
    std::optional<Vec3> ChooseTarget(World& world) {
        const LayerMask bosses = world.GetContent().Layer("Boss");
        LayerMask targets = world.GetContent().Layer("Enemy");
        targets.bits |= world.GetContent().Layer("Obstacle").bits;
        if (_car->IsInFightMode()) targets = bosses;
        const Vec3 from = _lead->Position();
        std::optional<Vec3> best;
        float nearest = kSightRange;
        for (HealthHandler* health : world.FindAll<HealthHandler>()) {
            if (health->IsDead() || !targets.Has(health->Self().Layer()) || IsShut(world, *health)) continue;
            const Vec3 point = AimPoint(*health);
            const bool seen = !IsHidden(world, from, point - from) && GetEyes().Sees(world, point);
            // A person aims where the target was a reaction time ago.
            const std::optional<Vec3> where =
                GetEyes().Recalls(world, {health, 0}, seen ? std::optional(point) : std::nullopt);
            if (!where || glm::length(*where - from) >= nearest) continue;
            nearest = glm::length(*where - from);
            best = where;
        }
        return best;
    }

    static bool IsHidden(World& world, Vec3 from, Vec3 way) {
        return world.GetPhysics()
            .Raycast(from, Normalized(way), glm::length(way), world.GetContent().Layer("Map"))
            .has_value();
    }

    /// A weak spot that is not yet open cannot be hit, so a player leaves it be. A person knows an open one by its
    /// shine.
    bool IsShut(World& world, const HealthHandler& health) const {
        if (GetEyes().IsPerson()) {
            const Ref<Object> shine = health.Self().Find("Shine");
            return shine && !GetEyes().Notices(world, shine.Get(), shine->IsActive());
        }
        const Ref<Collider> body = health.Self().Get<Collider>();
        return body && !body->IsEnabled();
    }

    /// The middle of what can be hit, which is where a player looks.
    static Vec3 AimPoint(const HealthHandler& health) {
        const Ref<Collider> body = health.Self().Get<Collider>();
        return body ? body->WorldVolume().center : health.Position();
    }

    static float Wrap(float degrees) {
        degrees = std::fmod(degrees, 360.0f);
        if (degrees > 180) degrees -= 360;
        if (degrees <= -180) degrees += 360;
        return degrees;
    }

    /// Keeps one finger down and moves it; near the edge of the screen it lifts and starts again in the middle.
    void Drag(World& world, Hands& hands, Vec2 stroke) {
        const Vec2 screen = world.GetDisplay().size;
        if (!_down) {
            _finger = screen * 0.5f;
            _down = hands.Down(kAimFinger, _finger);
            return;
        }
        const Vec2 next = _finger + stroke;
        if (next.x < screen.x * 0.1f || next.x > screen.x * 0.9f || next.y < screen.y * 0.1f ||
            next.y > screen.y * 0.9f) {
            hands.Up(kAimFinger, _finger);
            _down = false;
            return;
        }
        _finger = next;
        hands.Move(kAimFinger, _finger);
    }

    Ref<CarAgentHandler> _car;
    Ref<Object> _lead;
    Vec2 _finger{0};
    bool _down = false;
};

REGISTER_PILOT(CarPilot);

}  // namespace

}  // namespace flushpoint
