/*
 * Holds the GLSL for shapes, the sky, smoothing and sprites, with the variants of each cut out of
 * one text by switches. The vertex stage for shapes does most of the lighting and splits it in
 * two: light that shadows leave alone, and sunlight, which the fragment stage scales by the shadow
 * map before it adds lamps and fog. The sky and the smoothing share a vertex stage that reads no
 * vertex data. Shapes and sprites give colours multiplied by their opacity, to suit a blend of one
 * and one minus the source's alpha. Attribute locations and uniform names are a contract with the
 * C++ that fills them.
 */
#include "engine/render/Shaders.h"

namespace flushpoint {

namespace Shaders {

// Whatever can be is worked out per vertex: a software rasteriser pays dearly for each pixel.
const char* const kShapeVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
#ifdef INSTANCED
layout(location = 2) in vec3 inset;
layout(location = 3) in vec4 rowX;
layout(location = 4) in vec4 rowY;
layout(location = 5) in vec4 rowZ;
layout(location = 6) in vec4 color;
layout(location = 7) in vec4 bevelAndGlow;
#else
layout(location = 2) in vec4 colorAndGlow;
#endif

uniform mat4 viewProjection;
#ifndef DEPTH_ONLY
uniform mat4 toShadowMap;
uniform vec3 eye, toSun, sunLight, skyLight, groundLight, rimLight;
uniform vec2 fogRange;
uniform float shadowTexel;
out vec4 shaded;
out vec4 sunlitAndFog;
#ifdef SHADOWS
out vec3 shadowPlace;
#endif
#ifdef LAMPS
out vec3 place, facing, albedo;
#endif
#endif

void main() {
#ifdef INSTANCED
    vec4 local = vec4(position + inset * bevelAndGlow.xyz, 1.0);
    vec3 world = vec3(dot(rowX, local), dot(rowY, local), dot(rowZ, local));
    vec3 bent = normal / (rowX.xyz * rowX.xyz + rowY.xyz * rowY.xyz + rowZ.xyz * rowZ.xyz + 1e-12);
    vec3 n = normalize(vec3(dot(rowX.xyz, bent), dot(rowY.xyz, bent), dot(rowZ.xyz, bent)));
    float glow = bevelAndGlow.w;
#else
    vec3 world = position;
    vec3 n = normal;
    vec4 color = vec4(colorAndGlow.rgb, 1.0);
    float glow = colorAndGlow.a;
#endif
    gl_Position = viewProjection * vec4(world, 1.0);

#ifndef DEPTH_ONLY
    vec3 toEye = normalize(eye - world);
    float head = max(dot(n, toEye), 0.0);
    vec3 ambient = mix(groundLight, skyLight, n.y * 0.5 + 0.5);
    float sunward = dot(n, toSun);
    vec3 lit = color.rgb * ambient;
    vec3 sunlit = color.rgb * sunLight * max(sunward, 0.0);
#ifdef INSTANCED
    // What moves gets a rim, a sheen and a little light from the camera, to stand out from the scenery.
    lit += rimLight * pow(1.0 - head, 3.0) + color.rgb * head * 0.16;
    sunlit += sunLight * 0.25 * pow(max(dot(n, normalize(toSun + toEye)), 0.0), 16.0);
#endif
    shaded = vec4(mix(lit, color.rgb * 1.1, glow), color.a);
    sunlitAndFog = vec4(sunlit * (1.0 - glow), (gl_Position.w - fogRange.x) / (fogRange.y - fogRange.x));
#ifdef SHADOWS
    shadowPlace = (toShadowMap * vec4(world + (n * 1.6 + toSun) * shadowTexel, 1.0)).xyz;
#endif
#ifdef LAMPS
    place = world;
    facing = n;
    albedo = color.rgb;
#endif
#endif
}
)";

// Sunlight comes in apart from the rest so that a shadow dims nothing else. The second term under
// `SHADOWS` fades shadows out towards the map's border: it is 0 up to 0.4375 from the middle and 1
// at 0.5, so a point at 0.47 gets at least 0.52 of the sun, and what lies beyond the map is fully
// lit. A lamp with a range of 10 gives a quarter of its strength at a distance of 5, before the
// angle counts. The range is a divisor, so even an unused lamp needs one that is not 0. Fog is
// clamped here, after interpolation.
const char* const kShapeFragment = R"(
#ifdef DEPTH_ONLY
void main() {}
#else
uniform vec3 fogColor;
in vec4 shaded;
in vec4 sunlitAndFog;
out vec4 result;
#ifdef SHADOWS
uniform highp sampler2DShadow shadowMap;
in vec3 shadowPlace;
#endif
#ifdef LAMPS
uniform vec4 lampPlaces[3];
uniform vec4 lampColors[3];
in vec3 place, facing, albedo;
#endif

void main() {
    float sun = 1.0;
#ifdef SHADOWS
    vec2 off = abs(shadowPlace.xy - 0.5);
    sun = max(texture(shadowMap, shadowPlace), clamp(max(off.x, off.y) * 16.0 - 7.0, 0.0, 1.0));
#endif
    vec3 color = shaded.rgb + sunlitAndFog.rgb * sun;
#ifdef LAMPS
    for (int i = 0; i < 3; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - place;
        float far = length(toLamp) + 1e-4;
        float reach = max(1.0 - far / lampPlaces[i].w, 0.0);
        color += (albedo + 0.15) * lampColors[i].rgb * reach * reach * (0.35 + 0.65 * max(dot(facing, toLamp) / far, 0.0));
    }
#endif
    result = vec4(mix(color, fogColor, clamp(sunlitAndFog.a, 0.0, 1.0)), 1.0) * shaded.a;
}
#endif
)";

// Draws without attributes: vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), one
// triangle that covers the whole screen. It winds counter-clockwise, so culling must be off while
// clockwise faces count as the front. The depth lies just short of the far plane, so that the sky
// passes the depth test where the cleared depth is left and fails behind what is solid. The zero
// in `direction` drops any translation. `place` runs from 0 to 1 across the visible part, and the
// smoothing uses it as its texture coordinate.
const char* const kSkyVertex = R"(
uniform mat4 toDirection;
out vec3 direction;
out vec2 place;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 0.99999, 1.0);
    direction = (toDirection * vec4(corner, 1.0, 0.0)).xyz;
    place = corner * 0.5 + 0.5;
}
)";

const char* const kSkyFragment = R"(
uniform vec3 zenith, horizon, toSun, sunColor;
uniform float stars;
in vec3 direction;
out vec4 result;

void main() {
    vec3 way = normalize(direction);
    float low = 1.0 - clamp(way.y * 1.7, 0.0, 1.0);
    vec3 color = mix(zenith, horizon, low * low);
#ifdef SUN
    float near = dot(way, toSun);
    float haze = max(near * 12.0 - 11.0, 0.0);
    color += sunColor * (haze * haze * 0.25 + clamp((near - 0.9988) * 8000.0, 0.0, 1.0));
#endif
#ifdef STARS
    vec2 grid = way.xz / (abs(way.y) + 1.0) * 110.0;
    vec2 chance = fract(floor(grid) * vec2(0.1031, 0.1303));
    chance += dot(chance, chance.yx + 33.33);
    float luck = fract(chance.x * chance.y);
    color += stars * step(0.965, luck) * max(1.0 - length(fract(grid) - 0.5) * 7.0, 0.0) * (1.0 - low * low) * 2.0;
#endif
    result = vec4(color, 1.0);
}
)";

// It blurs along the edges that it finds, so that stairs of pixels become slopes, and leaves the rest sharp. Whole
// pixels are read where they can be, for a software rasteriser filters slowly.
const char* const kSmoothFragment = R"(
uniform sampler2D scene;
uniform vec2 texel;
in vec2 place;
out vec4 result;

vec3 Pixel(ivec2 step) {
    ivec2 at = clamp(ivec2(gl_FragCoord.xy) + step, ivec2(0), textureSize(scene, 0) - 1);
    return texelFetch(scene, at, 0).rgb;
}
vec3 Along(vec2 step) { return textureLod(scene, place + step * texel, 0.0).rgb; }
float Brightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }

void main() {
    vec3 middle = Pixel(ivec2(0));
    float here = Brightness(middle);
    float lowerLeft = Brightness(Pixel(ivec2(-1, -1)));
    float upperRight = Brightness(Pixel(ivec2(1, 1)));
    float lowerRight = Brightness(Pixel(ivec2(1, -1)));
    float upperLeft = Brightness(Pixel(ivec2(-1, 1)));
    float least = min(here, min(min(lowerLeft, upperRight), min(lowerRight, upperLeft)));
    float most = max(here, max(max(lowerLeft, upperRight), max(lowerRight, upperLeft)));

    // Across the change in brightness, turned a quarter: along the edge, in pixels.
    vec2 along = vec2(lowerLeft + lowerRight - upperLeft - upperRight, lowerLeft + upperLeft - lowerRight - upperRight);
    float dim = max((lowerLeft + upperRight + lowerRight + upperLeft) * 0.03, 0.008);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + dim), -6.0, 6.0);
    vec3 smoothed = 0.5 * middle + 0.25 * (Along(-along * 0.5) + Along(along * 0.5));
    float smoothedBrightness = Brightness(smoothed);
    // What goes beyond its neighbours was blurred across an edge, not along it; faint changes are shading.
    bool edge = most - least > max(0.06, most * 0.12) && smoothedBrightness >= least && smoothedBrightness <= most;
    result = vec4(edge ? smoothed : middle, 1.0);
}
)";

// Positions arrive in clip space and pass through untouched. `edge` and `style` are flat, taken
// from a single vertex of each triangle, so the corners of a quad must agree on them; their
// meaning depends on the fragment stage's switch. A picture's point is divided by its half size
// and flipped: with half size (10, 5), the corner (10, 5) reads the sheet at (1, 0). A sweep
// starts at the top and runs clockwise, so a `style.w` of 0.25 leaves the upper right quarter. A
// panel's softness is a divisor and must be above 0.
const char* const kSpriteVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 placeIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec4 edgeIn;
layout(location = 4) in vec4 styleIn;
out vec4 place, color;
flat out vec4 edge, style;

void main() {
    gl_Position = position;
    place = placeIn;
    color = colorIn;
    edge = edgeIn;
    style = styleIn;
}
)";

// Colours arrive multiplied by their opacity, so one blend serves both paint and added light.
const char* const kSpriteFragment = R"(
uniform sampler2D sheet;
in vec4 place, color;
flat in vec4 edge, style;
out vec4 result;

// Only what sweeps needs the angle about the middle, which costs a software rasteriser dearly at every pixel.
float Swept(vec2 fromMiddle) {
#ifdef SWEPT
    return step(atan(-fromMiddle.x, -fromMiddle.y) / 6.2831853 + 0.5, style.w);
#else
    return 1.0;
#endif
}

void main() {
#if defined(FLAT)
    result = color;
#elif defined(PANEL)
    // place: point and half size; style: corner radius, border, softness, radial fill.
    vec2 corner = abs(place.xy) - place.zw + style.x;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - style.x;
    float inBorder = style.y > 0.0 ? clamp((outside + style.y) / style.z + 0.5, 0.0, 1.0) : 0.0;
    result = mix(color, edge, inBorder) * smoothstep(0.0, 1.0, 0.5 - outside / style.z) * Swept(place.xy);
#elif defined(PICTURE)
    result = texture(sheet, place.xy / place.zw * vec2(0.5, -0.5) + 0.5) * color * Swept(place.xy);
#elif defined(GLYPH)
    // style: where in the field the edge lies, and how sharp it is.
    result = color * clamp((texture(sheet, place.xy).r - style.x) * style.y + 0.5, 0.0, 1.0);
#else
    // style: how much of a glow, a puff, a ring and a chip it is.
    float far = length(place.xy);
    float soft = max(1.0 - far, 0.0);
    float cover = dot(style, vec4(soft * soft * (3.0 - 2.0 * soft), min(soft * 5.0, 1.0), max(1.0 - abs(far - 0.85) * 7.0, 0.0), 1.0));
    result = color * cover;
    result.rgb += edge.rgb * (soft * soft * soft) + result.rgb * style.y * place.y * 0.12;
#endif
}
)";

}  // namespace Shaders

}  // namespace flushpoint
