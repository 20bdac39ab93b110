#pragma once

#include <any>
#include <deque>
#include <map>
#include <optional>

#include "engine/core/World.h"
#include "engine/math/Random.h"

namespace flushpoint {

/// What a pilot may know of the world. A bot's eyes see everything at once; a person's see only what is on the screen
/// and not hidden behind the scenery, and every change they see reaches them only after a reaction time: what a
/// person's eyes give a pilot is the screen as it was that long ago.
class Eyes {
public:
    /// A person reacts to a new sight no sooner than this, and no later than the most.
    static constexpr double kQuickestReaction = 0.2;
    static constexpr double kSlowestReaction = 0.35;

    /// Sees everything, at once.
    Eyes() = default;
    /// A person's eyes.
    explicit Eyes(std::uint64_t seed) : _person(true), _random(seed) {}

    bool IsPerson() const { return _person; }

    /// Whether the point is on the screen and no wall or ground stands between it and the camera.
    bool Sees(World& world, Vec3 point) const;
    /// The object is seen where it is active and its middle, or its top, is in sight.
    bool Sees(World& world, const Object& object, float height = 0) const;

    /// A thing on the screen, or one part of it such as one band of a line.
    using Key = std::pair<const void*, std::size_t>;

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
    bool Notices(World& world, const void* thing, bool shows) { return Notices(world, {thing, 0}, shows); }
    bool Notices(World& world, Key part, bool shows) {
        return Recalls(world, part, shows ? std::optional(true) : std::nullopt).has_value();
    }
    /// Both: the object noticed once it is in sight.
    bool Notices(World& world, const Object& object, float height = 0) {
        return Notices(world, &object, Sees(world, object, height));
    }

    /// A person's thumb on a joystick is off by up to this many degrees.
    static constexpr float kAimErrorDegrees = 4;
    /// An error of a person's size to add to an aim, in degrees, up to the most given; it changes every second or
    /// so. Aiming at what they see, a person is off by a few pixels, which is a fraction of a degree.
    float AimError(World& world, float most = kAimErrorDegrees);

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
    double _reaction = kSlowestReaction;
    double _nextReaction = 0;
    /// From -1 to 1.
    float _aimError = 0;
    double _nextAimError = 0;
};

}  // namespace flushpoint
