#pragma once

#include <map>

#include "engine/core/World.h"
#include "engine/math/Random.h"

namespace flushpoint {

/// What a pilot may know of the world. A bot's eyes see everything at once; a person's see only what is on the screen
/// and not hidden behind the scenery, and each new thing reaches them only after a reaction time.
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

    /// Whether the thing, which `shows` this frame or not, has been in sight for the reaction time. Something out of
    /// sight is forgotten, and has to be noticed afresh.
    bool Notices(World& world, const void* thing, bool shows) { return Notices(world, {thing, 0}, shows); }
    /// A part of a thing, such as one band of a line, is noticed by itself.
    bool Notices(World& world, std::pair<const void*, std::size_t> part, bool shows);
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
    bool _person = false;
    Random _random{1};
    struct Sight {
        /// When it will have been noticed.
        double at = 0;
        double lastSeen = 0;
    };
    std::map<std::pair<const void*, std::size_t>, Sight> _noticedAt;
    /// From -1 to 1.
    float _aimError = 0;
    double _nextAimError = 0;
};

}  // namespace flushpoint
