#pragma once

namespace flushpoint {

/// GLSL sources, without their version line.
namespace Shaders {

/// Switches: INSTANCED (else merged scenery), DEPTH_ONLY, SHADOWS, LAMPS.
extern const char* const kShapeVertex;
extern const char* const kShapeFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// Copies a picture to the screen, smoothing its edges.
extern const char* const kSmoothVertex;
extern const char* const kSmoothFragment;
/// Switches, exactly one: FLAT, PANEL, PICTURE, GLYPH, PARTICLE.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

}  // namespace Shaders

}  // namespace flushpoint
