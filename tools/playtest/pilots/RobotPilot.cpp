#include <map>

#include "engine/effects/Camera.h"
#include "game/common/Targets.h"
#include "game/robot/enemies/OpenWorldRobotAI.h"
#include "game/robot/player/RobotBehaviour.h"
#include "game/robot/player/RobotMovementHandler.h"
#include "playtest/Pilot.h"

namespace flushpoint {

namespace {

/// Turns the giant robot to face the nearest monster, and hovers out of reach for repairs when it is badly hurt.
class RobotPilot : public Pilot {
    static constexpr int kLookFinger = 5;
    static constexpr int kLowHealth = 300;
    static constexpr float kSafeHeight = 16;
    static constexpr float kKickingRange = 11;
    /// It closes in on monsters nearer than this, and waits for the others.
    static constexpr float kChargingRange = 25;
    /// Seconds without a monster hurt that it waits for them to come, before it goes to find them.
    static constexpr float kLongestCalm = 10;

    bool Applies(World& world) override {
        if (!_robot) _robot = world.Find<RobotBehaviour>();
        return static_cast<bool>(_robot);
    }

    void Act(World& world, Hands& hands) override {
        WorkJetpack(hands);
        // Only the monsters in sight count, where they were a reaction time ago; a person looks round for the others.
        std::vector<OpenWorldRobotAI*> seen;
        std::map<const OpenWorldRobotAI*, Vec3> seenAt;
        for (OpenWorldRobotAI* monster : world.FindAll<OpenWorldRobotAI>()) {
            const bool shows = GetEyes().Sees(world, monster->Self(), 2);
            const auto where =
                GetEyes().Recalls(world, {monster, 0}, shows ? std::optional(monster->Position()) : std::nullopt);
            if (!where) continue;
            seen.push_back(monster);
            seenAt[monster] = *where;
        }
        const Ref<OpenWorldRobotAI> enemy =
            Nearest(seen, _robot->Position(), Tie::First, std::mem_fn(&OpenWorldRobotAI::HasHealthLeft));
        Vec3 way = enemy ? Flat(seenAt[enemy.Get()] - _robot->Position()) : kZero;
        // Kicks that have hurt nobody for a while mean that the robot has to go and find its fight: its monsters keep
        // to their own streets, or it stands on a roof above them.
        int health = 0;
        for (const OpenWorldRobotAI* monster : seen) health += monster->GetHealthHandler()->GetHealth();
        _calm = health == std::exchange(_health, health) ? _calm + world.GetTime().delta : 0;
        const bool fetching = enemy && _calm > kLongestCalm;
        hands.HoldKey("W", fetching || (glm::length(way) > kKickingRange && glm::length(way) < kChargingRange));
        if (!enemy && GetEyes().IsPerson()) way = LookingRound(world);
        if (glm::length(way) > 0) Swipe(world, hands, way);
    }

    std::optional<Outcome> Result(World& world) override {
        if (!_winPanel) _winPanel = world.Top().Find("Hud/WinPanel");
        if (!_losePanel) _losePanel = world.Top().Find("Hud/LosePanel");
        // The monsters left standing when the time runs out beat it too.
        if (_robot->IsDead() || _losePanel->IsActive()) return Outcome::Lost;
        if (_winPanel->IsActive()) return Outcome::Won;
        return std::nullopt;
    }

    /// With nothing in sight, a quarter turn to the right of where the camera looks.
    static Vec3 LookingRound(World& world) {
        const Quat view = Camera::Main(world)->Self().Parent()->Rotation();
        return Flat(view * kRight);
    }

    /// Each swipe takes three frames: down, across, up.
    void Swipe(World& world, Hands& hands, Vec3 way) {
        const Vec2 start = world.GetDisplay().size * Vec2(0.7f, 0.6f);
        const Quat view = Camera::Main(world)->Self().Parent()->Rotation();
        const float degrees = EulerAngles(glm::inverse(YawRotation(view * kForward)) * YawRotation(way)).y;
        const Vec2 end = start + Vec2(std::clamp(degrees * 2, -60.0f, 60.0f), 0);
        if (_swipeFrame == 0 && std::abs(degrees) < 8) return;
        if (_swipeFrame == 0 && !hands.Down(kLookFinger, start)) return;
        if (_swipeFrame == 1) hands.Move(kLookFinger, end);
        if (_swipeFrame == 2) hands.Up(kLookFinger, end);
        _swipeFrame = (_swipeFrame + 1) % 3;
    }

    void WorkJetpack(Hands& hands) {
        const RobotMovementHandler& movement = *_robot->GetMovementHandler();
        const bool hasFullTank = movement.JetpackFuel() >= movement.JetpackFuelMax();
        if (!_climbing && hasFullTank && _robot->GetHealthHandler()->GetHealth() < kLowHealth) {
            hands.PressKey("F");
            _climbing = true;
        } else if (_climbing && _robot->Position().y > kSafeHeight) {
            hands.PressKey("E");
            _climbing = false;
        }
    }

    Ref<RobotBehaviour> _robot;
    Ref<Object> _winPanel;
    Ref<Object> _losePanel;
    int _swipeFrame = 0;
    int _health = 0;
    float _calm = 0;
    bool _climbing = false;
};

REGISTER_PILOT(RobotPilot);

}  // namespace

}  // namespace flushpoint
