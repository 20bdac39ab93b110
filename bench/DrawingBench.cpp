/*
 * Times the engine drawing 500 turning balls against one bare instanced draw of the same balls.
 * The scene is loaded into a world, an offscreen window is opened at the display's size, and
 * `BareDraw` copies the shape, places and camera matrix out of that world once. `Compare` then
 * calls both in turn, and each waits for the graphics card to finish, so the times cover the
 * drawing itself.
 */
#include "Comparison.h"

#include "engine/effects/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Shapes.h"
#include "engine/window/Window.h"

namespace flushpoint {

namespace {

// 500 balls of 100 triangles each, which fill the view.
constexpr const char* kBalls = R"(
children:
  Camera: {position: [0, 0, -19], components: {Camera: {fieldOfView: 60}}}
  Ball: {shape: sphere, sides: 10, size: 1.1, color: red, position: [-18, -9.5, 0], repeat: {grid: [25, 20, 1], step: [1.5, 1, 0]}}
)";

// Locations 0 and 1 change with each vertex, while location 3 changes with each ball. Its `w`
// scales the shape evenly, and `xyz` then moves it into place.
constexpr const char* kBareVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 3) in vec4 placeAndSize;
uniform mat4 viewProjection;
out float light;
void main() {
    gl_Position = viewProjection * vec4(position * placeAndSize.w + placeAndSize.xyz, 1.0);
    light = 0.6 + 0.4 * normal.y;
}
)";
constexpr const char* kBareFragment = R"(
in float light;
out vec4 result;
void main() { result = vec4(light, 0.0, 0.0, 1.0); }
)";

/// The same balls in one instanced draw, with no sky, shadows, fog or smoothing of edges.
class BareDraw {
public:
    explicit BareDraw(World& world) : _size(world.GetDisplay().size) {
        const std::vector<MeshRenderer*> balls = world.FindAll<MeshRenderer>();
        _shape = BuildShape(*balls.front());
        // One number of the size is enough, because a sphere is equally wide along each axis.
        for (const MeshRenderer* ball : balls) _places.emplace_back(ball->Position(), ball->size.x);
        glBindVertexArray(_layout);
        Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _shape.indices, GL_STATIC_DRAW);
        Upload(GL_ARRAY_BUFFER, _vertexBuffer, _shape.vertices, GL_STATIC_DRAW);
        // Three vectors of three floats per vertex, of which the shader reads the first two.
        SetAttributes(0, {3, 3, 3});
        Upload(GL_ARRAY_BUFFER, _placeBuffer, _places, GL_STATIC_DRAW);
        SetAttributes(3, {4}, 0, true);
        _program.Use();
        // Taken once, so the camera has to stay where it is for the whole run.
        _program.Set("viewProjection", Camera::Main(world)->ViewProjection());

        glBindFramebuffer(GL_FRAMEBUFFER, _target);
        Attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        Attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }

    void Draw() const {
        glBindFramebuffer(GL_FRAMEBUFFER, _target);
        // The engine draws between two of these calls and sets its own state, so all that this
        // draw relies on is set again. Depth writes must be on before the clear, or the depth
        // buffer would keep its old contents.
        glViewport(0, 0, _size.x, _size.y);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        _program.Use();
        glBindVertexArray(_layout);
        glDrawElementsInstanced(GL_TRIANGLES, std::ssize(_shape.indices), GL_UNSIGNED_INT, nullptr,
                                std::ssize(_places));
        // Without this the call would return as soon as the commands were queued.
        glFinish();
    }

private:
    void Attach(GLuint buffer, GLenum format, GLenum place) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
    }

    glm::ivec2 _size;
    ShapeMesh _shape;
    std::vector<Vec4> _places;
    GlProgram _program{kBareVertex, kBareFragment};
    GlVertexArray _layout;
    GlBuffer _vertexBuffer, _indexBuffer, _placeBuffer;
    GlFramebuffer _target;
    GlRenderbuffer _color, _depth;
};

void Drawing500MovingObjects(benchmark::State& state) {
    BenchScene scene(kBalls);
    World& world = scene.GetWorld();
    world.GetDisplay().qualityLevel = static_cast<int>(state.range());
    // Has to exist before `BareDraw`, whose members and constructor already call OpenGL, and to
    // outlive it.
    Window window(world.GetDisplay().size, Window::Visibility::Offscreen);
    const BareDraw bare(world);
    const std::vector<MeshRenderer*> balls = world.FindAll<MeshRenderer>();
    const auto draw = [&] {
        // Each ball turns a little before each draw, so no transform can be reused from the frame
        // before.
        for (MeshRenderer* ball : balls) ball->Self().SetLocalRotation(ball->Rotation() * Euler(0, 1, 0));
        state.counters["triangles"] = window.GetScreen().Draw(world);
        window.GetScreen().Finish();
    };
    Compare(state, 1.5, draw, [&bare] { bare.Draw(); });
}
BENCHMARK(Drawing500MovingObjects)
    ->ArgName("quality")
    ->Arg(Display::kLowQuality)
    ->Arg(Display::kHighQuality)
    ->Iterations(100)
    ->UseRealTime();

}  // namespace

}  // namespace flushpoint
