#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// The sky, the sun and the air of a scene.
class Environment : public Listed<Environment> {
public:
    static void Describe(Type<Environment>& type);

    Color zenith{{0.25f, 0.5f, 0.9f}};
    /// Also the colour of the fog.
    Color horizon{{0.75f, 0.85f, 0.95f}};
    Color sun{{1, 0.95f, 0.85f}};
    float sunStrength = 0.6f;
    /// The pitch and yaw of the way the sunlight travels.
    Vec2 sunAngles{50, 30};
    /// The light that falls on upward and on downward faces from all around.
    Color skyLight{{0.75f, 0.8f, 0.95f}};
    Color groundLight{{0.5f, 0.45f, 0.45f}};
    float ambientStrength = 0.65f;
    Color rim{{1, 1, 1}, 0.2f};
    /// The distances at which the fog begins and at which it hides everything.
    Vec2 fog{40, 150};
    float stars = 0;
    /// How far from the camera shadows reach. Shorter is sharper.
    float shadowRange = 40;
};

}  // namespace flushpoint
