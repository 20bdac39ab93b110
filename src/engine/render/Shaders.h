#pragma once

namespace flushpoint {

/// GLSL sources, without their version line.
namespace Shaders {

/// Switches: INSTANCED (else merged scenery), DEPTH_ONLY, SHADOWS, LAMPS.
extern const char* const kShapeVertex;
extern const char* const kShapeFragment;
/// Switches: SUN, STARS, SMOOTH (copies the scene over the sky).
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// Switches, exactly one: FLAT, PANEL, PICTURE, GLYPH, PARTICLE.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

}  // namespace Shaders

}  // namespace flushpoint
