#include "engine/render/Screen.h"

#include <SDL_image.h>

#include "engine/render/EffectPass.h"
#include "engine/render/InterfacePass.h"
#include "engine/render/Shaders.h"
#include "engine/render/ShapePass.h"

namespace flushpoint {

namespace {

constexpr int kSamples = 4;
// How many degrees from the sun its haze reaches.
constexpr float kSunHaze = 24;

}  // namespace

struct Screen::Passes {
    ShapePass shapes;
    SpriteBatch sprites;
    InterfacePass interface;
    /// By whether they draw the sun and the stars.
    std::map<std::pair<bool, bool>, GlProgram> skies;
    GlVertexArray noVertices;
    Environment plainAir;

    GlFramebuffer sceneTarget;
    GlRenderbuffer sceneColor;
    GlRenderbuffer sceneDepth;
    glm::ivec2 size{0};

    void Resize(glm::ivec2 newSize) {
        if (newSize == size) return;
        size = newSize;
        glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget);
        const auto attach = [this](GLuint buffer, GLenum format, GLenum place) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
        };
        attach(sceneColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(sceneDepth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }

    void DrawSky(const View& view) {
        const float tangent = std::tan(glm::radians(view.camera.fieldOfView) / 2);
        const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
        const float toCorner = glm::degrees(std::atan(tangent * std::hypot(aspect, 1.0f)));
        const bool sun = Angle(view.rotation * kForward, view.toSun) < toCorner + kSunHaze;
        const bool stars = view.air.stars > 0;
        const std::initializer_list<const char*> switches{sun ? "SUN" : "NO_SUN", stars ? "STARS" : "NO_STARS"};
        const GlProgram& sky =
            skies.try_emplace({sun, stars}, Shaders::kSkyVertex, Shaders::kSkyFragment, switches).first->second;
        sky.Use();
        sky.Set("toDirection", Compose(kZero, view.rotation, {tangent * aspect, tangent, 1}));
        sky.Set("zenith", view.air.zenith.rgb);
        sky.Set("horizon", view.air.horizon.rgb);
        sky.Set("toSun", view.toSun);
        sky.Set("sunColor", view.air.sun.rgb);
        sky.Set("stars", view.air.stars);
        glBindVertexArray(noVertices);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    int DrawScene(World& world, const View& view, bool highQuality, bool gizmos) {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        shapes.Prepare(world, view, highQuality);

        // Only a scene with smoothed edges needs to be drawn aside and copied over.
        glBindFramebuffer(GL_FRAMEBUFFER, highQuality ? GLuint{sceneTarget} : 0);
        glViewport(0, 0, size.x, size.y);
        glClear(GL_DEPTH_BUFFER_BIT);
        shapes.DrawOpaque(view);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        DrawSky(view);

        glEnable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        shapes.DrawTransparent(view);
        glDisable(GL_CULL_FACE);
        PaintEffects(world, view, sprites);
        if (gizmos) PaintGizmos(world, view, sprites);
        const int triangles = shapes.Triangles() + sprites.Flush();

        if (!highQuality) return triangles;
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        return triangles;
    }
};

Screen::Screen() : _passes(std::make_unique<Passes>()) { glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); }

Screen::~Screen() = default;

int Screen::Draw(World& world) {
    Passes& passes = *_passes;
    const bool highQuality = world.GetDisplay().qualityLevel > Display::kLowQuality;
    passes.Resize(world.GetDisplay().size);

    int triangles = 0;
    const Ref<Camera> camera = Camera::Main(world);
    if (camera) {
        const Ref<Environment> air = Environment::Latest(world);
        triangles = passes.DrawScene(world, {*camera, air ? *air : passes.plainAir}, highQuality, showGizmos);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, passes.size.x, passes.size.y);
    if (!camera) glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    passes.interface.Paint(world, camera ? camera->ViewProjection() : Mat4(1), passes.sprites);
    return triangles + passes.sprites.Flush();
}

void Screen::Finish() const { glFinish(); }

void Screen::Save(const std::string& file) const {
    const glm::ivec2 size = _passes->size;
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_XBGR8888), SDL_FreeSurface);
    std::vector<std::uint32_t> pixels(size.x * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int row = 0; row < size.y; ++row) {
        std::copy_n(&pixels[(size.y - 1 - row) * size.x], size.x,
                    static_cast<std::uint32_t*>(picture->pixels) + row * size.x);
    }
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0) throw Fault(Concat("cannot save ", file, ": ", IMG_GetError()));
}

}  // namespace flushpoint
