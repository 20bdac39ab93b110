#include "engine/effects/Camera.h"
#include "playtest/Hands.h"
#include "playtest/Pilot.h"

namespace flushpoint {

namespace {

/// Turns the giant robot to face the nearest monster, and hovers out of reach for repairs when it is badly hurt.
class RobotPilot : public Pilot {
    static constexpr int kLookFinger = 5;
    /// The share of the health gauge below which it flies off for repairs.
    static constexpr float kLowHealth = 0.3f;
    /// A gauge that looks full.
    static constexpr float kFullTank = 0.97f;
    static constexpr float kSafeHeight = 16;
    static constexpr float kKickingRange = 11;
    /// It closes in on monsters nearer than this, and waits for the others.
    static constexpr float kChargingRange = 25;
    /// Seconds without a monster hurt that it waits for them to come, before it goes to find them.
    static constexpr float kLongestCalm = 10;
    /// Pixels of drag for a degree of turn, and the most in one of a person's strokes.
    static constexpr float kPixelsPerDegree = 2;
    static constexpr float kLongestStroke = 120;

    bool Applies(World& world) override { return See().SeeRobot(world).has_value(); }

    void Act(World& world, Hands& hands) override {
        const Sight::Robot robot = *See().SeeRobot(world);
        WorkJetpack(hands, robot);
        // Only the monsters in sight count; a person looks round for the others.
        const std::vector<Sight::Monster> seen = See().SeeMonsters(world);
        const Sight::Monster* enemy = nullptr;
        float health = 0;
        for (const Sight::Monster& monster : seen) {
            health += monster.health;
            if (monster.health <= 0) continue;
            if (!enemy || Distance(monster.position, robot.position) < Distance(enemy->position, robot.position)) {
                enemy = &monster;
            }
        }
        // Kicks that have hurt nobody for a while mean that the robot has to go and find its fight: its monsters keep
        // to their own streets, or it stands on a roof above them. A person sees it by the bars that do not go down.
        _calm = health == std::exchange(_health, health) ? _calm + world.GetTime().delta : 0;
        if (!See().Decides(world, this) && _swipeFrame == 0) return;
        Vec3 way = enemy ? Flat(enemy->position - robot.position) : kZero;
        const bool fetching = enemy && _calm > kLongestCalm;
        hands.HoldKey("W", fetching || (glm::length(way) > kKickingRange && glm::length(way) < kChargingRange));
        if (!enemy && See().IsPerson()) way = LookingRound(world);
        if (glm::length(way) > 0 || _swipeFrame != 0) {
            if (See().IsPerson()) {
                Drag(world, hands, way);
            } else {
                Swipe(world, hands, way);
            }
        }
    }

    std::optional<Outcome> Result(World& world) override { return See().Ending(world); }

    /// With nothing in sight, a quarter turn to the right of where the camera looks.
    static Vec3 LookingRound(World& world) {
        const Quat view = Camera::Main(world)->Self().Parent()->Rotation();
        return Flat(view * kRight);
    }

    /// A bot swipes across the look area in three frames: down, across, up.
    void Swipe(World& world, Hands& hands, Vec3 way) {
        const Vec2 start = world.GetDisplay().size * Vec2(0.7f, 0.6f);
        const Quat view = Camera::Main(world)->Self().Parent()->Rotation();
        const float degrees = EulerAngles(glm::inverse(YawRotation(view * kForward)) * YawRotation(way)).y;
        const Vec2 end = start + Vec2(std::clamp(degrees * kPixelsPerDegree, -60.0f, 60.0f), 0);
        if (_swipeFrame == 0 && (std::abs(degrees) < 8 || !hands.Down(kLookFinger, start))) return;
        if (_swipeFrame == 1) hands.Move(kLookFinger, end);
        if (_swipeFrame == 2) hands.Up(kLookFinger, end);
        _swipeFrame = (_swipeFrame + 1) % 3;
    }

    /// A person keeps a finger on the look area and drags it round by a share of the turn it sees is left at each of
    /// its decisions, since it sees the view turn only a reaction time later. Near the edge of the area the finger
    /// lifts and comes down again.
    void Drag(World& world, Hands& hands, Vec3 way) {
        const Vec2 start = world.GetDisplay().size * Vec2(0.7f, 0.6f);
        const Quat view = Camera::Main(world)->Self().Parent()->Rotation();
        const float degrees = EulerAngles(glm::inverse(YawRotation(view * kForward)) * YawRotation(way)).y;
        if (std::abs(degrees) < 8) return;
        if (!_down) {
            _down = hands.Down(kLookFinger, start);
            _finger = start;
            return;
        }
        const float stroke = std::clamp(degrees * kPixelsPerDegree * 0.5f, -kLongestStroke, kLongestStroke);
        const Vec2 next = _finger + Vec2(stroke, 0);
        const Vec2 screen = world.GetDisplay().size;
        if (next.x < screen.x * 0.5f || next.x > screen.x * 0.95f) {
            hands.Up(kLookFinger, _finger);
            _down = false;
            return;
        }
        _finger = next;
        hands.Move(kLookFinger, _finger);
    }

    void WorkJetpack(Hands& hands, const Sight::Robot& robot) {
        if (!_climbing && robot.fuel >= kFullTank && robot.health < kLowHealth) {
            hands.PressKey("F");
            _climbing = true;
        } else if (_climbing && robot.position.y > kSafeHeight) {
            hands.PressKey("E");
            _climbing = false;
        }
    }

    int _swipeFrame = 0;
    Vec2 _finger{0};
    bool _down = false;
    float _health = 0;
    float _calm = 0;
    bool _climbing = false;
};

REGISTER_PILOT(RobotPilot);

}  // namespace

}  // namespace flushpoint
