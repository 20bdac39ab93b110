#pragma once

namespace flushpoint {

/// GLSL sources, without their version line.
namespace Shaders {

/// Switches: INSTANCED (else merged scenery), DEPTH_ONLY, SHADOWS, LAMPS.
extern const char* const kShapeVertex;
extern const char* const kShapeFragment;
/// Switches: SUN, STARS.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// Copies a finished picture to the screen with its edges smoothed; draws with `kSkyVertex`.
extern const char* const kSmoothFragment;
/// Switches, exactly one: FLAT, PANEL, PICTURE, GLYPH, PARTICLE; and SWEPT for a panel or picture that sweeps.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

}  // namespace Shaders

}  // namespace flushpoint
