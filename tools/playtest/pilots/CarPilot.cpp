#include "playtest/Hands.h"
#include "playtest/Pilot.h"

namespace flushpoint {

namespace {

/// Rides in the open world's car and does the one thing its player does: drags on the screen to aim the turret, at
/// the boss while the car is held at a blockpost and otherwise at whatever stands in the way ahead.
class CarPilot : public Pilot {
    static constexpr int kAimFinger = 6;
    /// Pixels of drag that turn the turret a degree, as a player soon learns, and the most in one stroke.
    static constexpr float kPixelsPerDegree = 5;
    static constexpr float kLongestStroke = 200;
    /// The share of the aim's error that one stroke takes away. A person sees the turret turn only a reaction time
    /// later, so each stroke makes up only part of the way and the next looks again.
    static constexpr float kStrokeShare = 0.4f;
    /// A bot sees the turret turn at once and strokes every frame, a share of the error and at most a short way.
    static constexpr float kBotStrokeShare = 0.6f;
    static constexpr float kLongestBotStroke = 45;
    static constexpr float kSightRange = 60;
    /// Some six pixels at the car camera's field of view.
    static constexpr float kAimErrorDegrees = 0.5f;

    // A wrecked car is taken off the road, and the level's end screen is still to come.
    bool Applies(World& world) override { return _rode = _rode || See().SeeCar(world).has_value(); }

    void Act(World& world, Hands& hands) override {
        const std::optional<Sight::Car> seen = See().SeeCar(world);
        if (!seen || !seen->alive) return hands.Up(kAimFinger, _finger);
        const Sight::Car& car = *seen;
        // The eyes watch all the time; a person picks what to shoot at, and strokes towards it, a few times a second.
        const std::optional<Vec3> target = ChooseTarget(world, car);
        if (!See().Decides(world, this) || !target) return;
        const Vec3 way = Normalized(*target - car.muzzle);
        const float yaw = glm::degrees(std::atan2(way.x, way.z));
        const float pitch = -glm::degrees(std::asin(std::clamp(way.y, -1.0f, 1.0f)));
        const Vec3 aim = EulerAngles(car.aim);
        // A person's aim wavers by a few pixels about the target.
        const float waver = See().AimError(world, kAimErrorDegrees);
        const Vec2 error(Wrap(yaw + waver - aim.y), aim.x - pitch + waver * 0.5f);
        if (std::abs(error.x) < 0.5f && std::abs(error.y) < 0.5f) return;
        const bool person = See().IsPerson();
        const float longest = person ? kLongestStroke : kLongestBotStroke;
        const Vec2 stroke = error * kPixelsPerDegree * (person ? kStrokeShare : kBotStrokeShare);
        Drag(world, hands, glm::clamp(stroke, -longest, longest));
    }

    std::optional<Outcome> Result(World& world) override { return See().Ending(world); }

    /// The nearest target in sight, of those that matter most: a weak spot that shines goes first, as it is open only
    /// for a moment; then whatever shows a health bar, a monster or a boss, which fights back, or a weak spot not yet
    /// open, on which the aim waits; the barricades and wrecks on the road, which show none and which the saw cuts
    /// through, only when nothing else is in sight.
    std::optional<Vec3> ChooseTarget(World& world, const Sight::Car& car) const {
        std::optional<Vec3> best;
        float nearest = kSightRange;
        int bestRank = -1;
        for (const Sight::Target& target : See().SeeCarTargets(world, car.heldAtBlockpost, car.muzzle)) {
            const float distance = glm::length(target.middle - car.muzzle);
            const int rank = target.shines ? 2 : target.bar ? 1 : 0;
            if (distance >= kSightRange || rank < bestRank || (rank == bestRank && distance >= nearest)) continue;
            nearest = distance;
            bestRank = rank;
            best = target.middle;
        }
        return best;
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

    Vec2 _finger{0};
    bool _rode = false;
    bool _down = false;
};

REGISTER_PILOT(CarPilot);

}  // namespace

}  // namespace flushpoint
