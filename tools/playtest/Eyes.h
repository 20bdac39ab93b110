#pragma once

#include <any>
#include <deque>
#include <map>
#include <optional>

#include "engine/core/World.h"
#include "engine/math/Random.h"

namespace flushpoint {

/// The quickest and the slowest that a person reacts to a new sight, in seconds.
struct Reaction {
    double quickest = 0.35;
    double slowest = 0.6;
};

/// How the eyes record the moments they live through. A bot's eyes see everything at once; a person's see only what
/// is on the screen and not hidden behind the scenery, and every change they see reaches them only after a reaction
/// time: what a person's eyes give is the screen as it was that long ago. Now and then a person's mind wanders, and
/// for about a second nothing new reaches them. Only the sight reads the game through them.
class Eyes {
public:
    /// Sees everything, at once.
    Eyes() = default;
    /// A person's eyes.
    explicit Eyes(std::uint64_t seed, Reaction reaction = {}) : _person(true), _random(seed), _range(reaction) {}

    bool IsPerson() const { return _person; }
    const Reaction& Range() const { return _range; }
    /// A lapse adds up to this much to a reaction.
    static constexpr float kLongestLapse = 1.2f;

    /// Whether the point is on the screen and no wall or ground stands between it and the camera.
    bool Sees(World& world, Vec3 point) const;
    /// The object is seen where it is active and its middle, or its top, is in sight.
    bool Sees(World& world, const Object& object, float height = 0) const;

    /// A thing on the screen, or one part of it such as one band of a line: the thing goes by a number that the eyes
    /// gave it when they first looked at it, and the part by its own number.
    using Key = std::pair<std::uint64_t, std::size_t>;
    /// Each thing has its own number for as long as it lasts, and a thing made later where a gone one was in memory is
    /// another thing, with another number; nothing, a null, is number 0. The numbers go in the order that things were
    /// first looked at, so that what the eyes recall, and the order they recall it in, is the same for the same seed
    /// wherever the heap puts things.
    Key KeyOf(const Tracked* thing, std::size_t part = 0);

    /// What the thing showed a reaction time ago: `shown` is what it shows now, or nothing while it is out of sight.
    /// A pilot that asks each frame gets a person's late view of every change, a danger's new place as much as a
    /// warning switching on or off. A bot's eyes give back what is shown now.
    template <class T>
    std::optional<T> Recalls(World& world, Key key, std::optional<T> shown) {
        if (!_person) return shown;
        const std::any* seen = Recall(world, key, shown ? std::any(*shown) : std::any());
        if (!seen || !seen->has_value()) return std::nullopt;
        return std::any_cast<T>(*seen);
    }

    /// Whether the thing, which `shows` this frame or not, was in sight a reaction time ago.
    bool Notices(World& world, const Tracked* thing, bool shows) { return Notices(world, KeyOf(thing), shows); }
    bool Notices(World& world, Key part, bool shows) {
        return Recalls(world, part, shows ? std::optional(true) : std::nullopt).has_value();
    }
    /// Both: the object noticed once it is in sight.
    bool Notices(World& world, const Object& object, float height = 0) {
        return Notices(world, KeyOf(&object), Sees(world, object, height));
    }

    /// A person's thumb on a joystick is off by up to this many degrees.
    static constexpr float kAimErrorDegrees = 4;
    /// An error of a person's size to add to an aim, in degrees, up to the most given; it changes every second or
    /// so. Aiming at what they see, a person is off by a few pixels, which is a fraction of a degree.
    float AimError(World& world, float most = kAimErrorDegrees);

    /// How a person misjudges one thing's size and place: by up to this share of its size and this far off in the
    /// ground's plane. The error is the same each time the thing is looked at.
    static constexpr float kSizeError = 0.15f;
    static constexpr float kPlaceError = 0.7f;
    struct Misjudgement {
        float scale = 1;
        Vec3 offset{0};
    };
    Misjudgement Misjudges(Key key);

    /// Whether the one who asks, a pilot, makes up its mind again in this frame: a person does so a few times a
    /// second, a bot every frame.
    bool Decides(World& world, const Tracked* who);
    static constexpr float kQuickestDecision = 0.2f;
    static constexpr float kSlowestDecision = 0.35f;

private:
    /// What was seen of the thing at that time, or nothing when it was out of sight.
    struct Glimpse {
        double at = 0;
        std::any shown;
    };
    /// Records what is shown now, and gives what was shown a reaction time ago, if the thing was looked at then.
    const std::any* Recall(World& world, Key key, std::any shown);
    /// The moment of the screen that the person sees now; it never goes back.
    double SeenMoment(double now);

    bool _person = false;
    Random _random{1};
    std::map<Key, std::deque<Glimpse>> _glimpses;
    double _lastFrame = -1;
    double _seenMoment = 0;
    Reaction _range;
    double _reaction = 0;
    double _nextReaction = 0;
    /// From -1 to 1.
    float _aimError = 0;
    double _nextAimError = 0;
    std::map<Key, Misjudgement> _misjudgements;
    std::map<std::uint64_t, double> _nextDecisions;
    struct Named {
        Ref<const Tracked> thing;
        std::uint64_t number = 0;
    };
    std::map<const Tracked*, Named> _names;
    std::uint64_t _lastNumber = 0;
};

}  // namespace flushpoint
