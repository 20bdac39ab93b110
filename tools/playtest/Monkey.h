#pragma once

#include "engine/math/Random.h"
#include "playtest/Hands.h"

namespace flushpoint {

/// Taps, drags and presses keys at random, to find what no sensible player would.
class Monkey {
public:
    Monkey(World& world, Hands& hands, std::uint64_t seed) : _world(world), _hands(hands), _random(seed) {}

    /// Call it once a frame.
    void Act();

private:
    /// Usually on a control.
    Vec2 PickPixel();
    Vec2 AnyPixel();
    std::string PickKey();
    void Drag();

    World& _world;
    Hands& _hands;
    Random _random;
    double _nextMove = 0;
    std::optional<Vec2> _drag;
};

}  // namespace flushpoint
