#include "engine/render/Screen.h"

#include <SDL_image.h>

#include "engine/render/EffectPass.h"
#include "engine/render/InterfacePass.h"
#include "engine/render/Shaders.h"
#include "engine/render/ShapePass.h"

namespace flushpoint {

namespace {

// How many degrees from the sun its haze reaches.
constexpr float kSunHaze = 24;

/// What a rehearsal draws with, whatever the view.
struct Rehearsal {
    bool lamps;
    bool sun;
    bool stars;
};

}  // namespace

struct Screen::Passes {
    ShapePass shapes;
    SpriteBatch sprites;
    InterfacePass interface;
    /// By whether they draw the sun and the stars.
    std::map<std::pair<bool, bool>, GlProgram> skies;
    GlProgram smoothing{Shaders::kSkyVertex, Shaders::kSmoothFragment};
    GlVertexArray noVertices;
    Environment plainAir;

    GlFramebuffer sceneTarget;
    GlTexture sceneColor;
    GlRenderbuffer sceneDepth;
    glm::ivec2 size{0};

    void Resize(glm::ivec2 newSize) {
        if (newSize == size) return;
        size = newSize;
        glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget);
        sceneColor = GlTexture();
        BindSmooth(sceneColor);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
    }

    /// Fills what the scene left empty.
    void DrawSky(const View& view, const Rehearsal* rehearsal) {
        const float tangent = std::tan(glm::radians(view.camera.fieldOfView) / 2);
        const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
        const float toCorner = glm::degrees(std::atan(tangent * std::hypot(aspect, 1.0f)));
        const bool sun = rehearsal ? rehearsal->sun : Angle(view.rotation * kForward, view.toSun) < toCorner + kSunHaze;
        const bool stars = rehearsal ? rehearsal->stars : view.air.stars > 0;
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

    int DrawScene(World& world, const View& view, bool highQuality, bool gizmos, const Rehearsal* rehearsal = nullptr) {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        if (rehearsal) {
            shapes.Rehearse(world, view, highQuality, rehearsal->lamps);
        } else {
            shapes.Prepare(world, view, highQuality);
        }

        // Only a scene with smoothed edges needs to be drawn aside and copied over. The sky goes after what is solid,
        // so that it is worked out only where nothing hides it.
        glBindFramebuffer(GL_FRAMEBUFFER, highQuality ? GLuint{sceneTarget} : 0);
        glViewport(0, 0, size.x, size.y);
        glClear(GL_DEPTH_BUFFER_BIT);
        shapes.DrawOpaque(view);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        DrawSky(view, rehearsal);

        glEnable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        shapes.DrawTransparent(view);
        glDisable(GL_CULL_FACE);
        if (rehearsal) {
            interface.Rehearse(sprites);
        } else {
            PaintEffects(world, view, sprites);
        }
        if (gizmos) PaintGizmos(world, view, sprites);
        const int triangles = shapes.Triangles() + sprites.Flush();

        if (!highQuality) return triangles;
        // Smoothing the finished picture costs a software rasteriser a fraction of what multisampling does.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        smoothing.Use();
        smoothing.Set("texel", 1.0f / Vec2(size));
        glBindTexture(GL_TEXTURE_2D, sceneColor);
        glBindVertexArray(noVertices);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        return triangles;
    }

    /// Builds what the scene may need, so that nothing is built in play. Needs the scene's camera to draw with.
    void Ready(World& world, const Camera& camera, const Environment& air) {
        shapes.BuildMeshes(world);
        interface.DrawLetters(world);
        const View view{camera, air};
        // Each quality draws the sky with and without the sun and the stars, and the shapes with and without lamps.
        for (const bool highQuality : {true, false}) {
            for (const bool sun : {false, true}) {
                for (const bool stars : {false, true}) {
                    const Rehearsal rehearsal{sun != stars, sun, stars};
                    DrawScene(world, view, highQuality, false, &rehearsal);
                }
            }
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        for (const bool scissor : {false, true}) {
            interface.Rehearse(sprites);
            if (scissor) glEnable(GL_SCISSOR_TEST);
            sprites.Flush();
        }
    }

    /// Whether the scene on show has had `Ready`.
    bool ready = false;
    const World* world = nullptr;
};

Screen::Screen() : _passes(std::make_unique<Passes>()) { glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); }

Screen::~Screen() = default;

int Screen::Draw(World& world) {
    Passes& passes = *_passes;
    const bool highQuality = world.GetDisplay().qualityLevel > Display::kLowQuality;
    passes.Resize(world.GetDisplay().size);

    // The interface is laid out first: a screen that covers everything needs no scene drawn under it.
    passes.interface.LayOut(world);
    const bool hidden = passes.interface.HidesScene(passes.size);
    int triangles = 0;
    const Ref<Camera> camera = Camera::Main(world);
    const Ref<Environment> air = Environment::Latest(world);
    if (passes.world != &world) {
        passes.world = &world;
        world.OnSceneLoaded.Attach(this, [&passes] { passes.ready = false; });
    }
    if (camera && !std::exchange(passes.ready, true)) passes.Ready(world, *camera, air ? *air : passes.plainAir);
    if (camera && !hidden) {
        triangles = passes.DrawScene(world, {*camera, air ? *air : passes.plainAir}, highQuality, showGizmos);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, passes.size.x, passes.size.y);
    if (!camera || hidden) glClear(GL_COLOR_BUFFER_BIT);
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
