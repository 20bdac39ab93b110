#pragma once

#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "playtest/Eyes.h"

namespace flushpoint {

enum class Outcome { Won, Lost, Timeout };

/// "won", "lost" or "timeout".
const char* NameOf(Outcome outcome);

/// What the pilots know of the world: what is drawn on the screen, each thing as it looks (a warning's shape and
/// colour, a bar's fill, where a thing stands), and through a person's eyes only what is in sight, a reaction time
/// late and judged with a person's error. It is the one part of the pilots that reads the game; a bot's sight is the
/// same, without the lateness, the error and the hiding.
class Sight {
public:
    explicit Sight(Eyes& eyes) : _eyes(eyes) {}

    bool IsPerson() const { return _eyes.IsPerson(); }
    /// See `Eyes`.
    float AimError(World& world, float most = Eyes::kAimErrorDegrees) { return _eyes.AimError(world, most); }
    bool Decides(World& world, const Tracked* who) { return _eyes.Decides(world, who); }

    /// The end screen of a level, a car level or the robot mode, once it shows. Telling how a game ended is no
    /// reaction, so it is read as soon as it is drawn.
    std::optional<Outcome> Ending(World& world);

    /// The hero of the route and of the boss arenas, as it showed.
    struct Hero {
        Vec3 position{0};
        /// The way it faces, which is the way the joystick's up goes in an arena.
        Quat facing = kNoRotation;
        bool alive = true;
        /// An enemy faces it, ready to fight: the fight is on.
        bool fighting = false;
        /// It swings at its enemy, which abilities should not interrupt.
        bool striking = false;
    };
    std::optional<Hero> SeeHero(World& world);
    /// Whether an enemy this near the hero glows with the warning of its next blow.
    bool SeesWarningNear(World& world, float range);
    /// Whether the screen is clawed over and has to be tapped clean.
    bool SeesClaw(World& world);

    /// A boss arena, as it showed.
    struct Arena {
        /// Where the boss, or the nearest of its summons that is in sight, was seen last; nothing until then.
        std::optional<Vec3> target;
        bool targetIsSummon = false;
        /// No countdown hangs over the arena, so the boss is to be beaten rather than outlasted.
        bool canBeHurt = false;
        /// The saw, which is hit only while it rests and smokes.
        bool isSaw = false;
        bool sawRests = false;
        /// How near the hero has to stand to hit, as a person judges it.
        float reach = 0;
        /// How fast the hero runs, as the joystick's full throw moves it, judged with a person's error.
        float pace = 0;
    };
    std::optional<Arena> SeeArena(World& world);

    /// What is drawn as dangerous: a shape's box, or a band of a line.
    struct Danger {
        /// The unit cube's way into the world.
        Mat4 box{1};
        bool isLine = false;
        Vec3 from{0}, to{0};
        float halfWidth = 0;
    };
    struct SeenDanger {
        /// The same thing, the same key, while it is drawn.
        Eyes::Key key;
        Danger danger;
    };
    std::vector<SeenDanger> SeeDangers(World& world);
    /// How far along the way each of the arena's walls stands, within the reach.
    std::vector<float> WallsAhead(World& world, Vec3 from, Vec3 way, float reach);

    /// The open world's car, as it showed.
    struct Car {
        bool alive = true;
        /// It is held at a blockpost, where only its boss is to be shot.
        bool heldAtBlockpost = false;
        /// The turret's muzzle and the way it aims.
        Vec3 muzzle{0};
        Quat aim = kNoRotation;
    };
    std::optional<Car> SeeCar(World& world);
    /// The middles of the shootable things in sight, as they were a reaction time ago: anything that can be shot, or at
    /// a blockpost only its boss. A weak spot that is shut does not shine; a person holds the aim on it until it opens.
    struct Target {
        Vec3 middle{0};
        /// A weak spot that shines, open for a moment only.
        bool shines = false;
        /// A health bar floats over it, as over a monster or a boss; the barricades and wrecks on the road show none.
        bool bar = false;
    };
    std::vector<Target> SeeCarTargets(World& world, bool atBlockpost, Vec3 muzzle);

    /// The giant robot, as it showed.
    struct Robot {
        Vec3 position{0};
        /// The fill of its health and fuel gauges, from 0 to 1.
        float health = 1;
        float fuel = 1;
    };
    std::optional<Robot> SeeRobot(World& world);
    struct Monster {
        Vec3 position{0};
        /// The fill of its health bar, from 0 to 1.
        float health = 1;
    };
    std::vector<Monster> SeeMonsters(World& world);

private:
    /// Seen a reaction time late, as `Eyes::Recalls`.
    template <class T>
    std::optional<T> Late(World& world, const Tracked* thing, std::size_t part, std::optional<T> shown) {
        return _eyes.Recalls(world, _eyes.KeyOf(thing, part), shown);
    }
    std::optional<Danger> Judged(World& world, Eyes::Key key, Eyes::Key whole, Danger danger, Vec3 hero);

    Eyes& _eyes;
    Ref<Object> _countdown;
    Ref<Object> _smoke;
    Ref<Object> _place;
    Ref<Object> _muzzle;
    Ref<Object> _hud;
    Vec3 _target{0};
    bool _targetKnown = false;
};

}  // namespace flushpoint
