/*
 * Turns halos, particles, lines and gizmo strokes into quads in clip space and adds them to the
 * caller's SpriteBatch, with no GL call of its own. Both entry points work through a short-lived
 * Painter: sprites pass through Spot, stretches of line through Segment, and both end in Quad,
 * which settles colour and style. Corners are projected as they are added, so the view must
 * already be the one the frame is drawn with.
 */
#include "engine/render/EffectPass.h"

#include "engine/effects/Gizmos.h"
#include "engine/effects/Light.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"

namespace flushpoint {

namespace {

struct Painter {
    const View& view;
    SpriteBatch& batch;

    /// A quad about a centre. `length` is 1 for a round shape and 0 for one that is the same all along `u`.
    void Quad(Vec3 center, Vec3 u, Vec3 v, Color color, Look look, float length = 1) const {
        const bool shines = look != Look::Puff && look != Look::Chip;
        // Premultiplying comes before the cut in alpha, so red, green and blue keep their full
        // strength.
        Vec4 paint = Premultiplied(color);
        // Light still hides a little of what is behind it, or it would vanish against a bright sky.
        if (shines) paint.a *= 0.45f;
        const Vec4 whiteCore(look == Look::Spark || length == 0 ? color.alpha : 0);
        const Vec4 style(look == Look::Glow || look == Look::Spark, look == Look::Puff, look == Look::Ring,
                         look == Look::Chip);
        const auto corner = [&](float x, float y) -> SpriteBatch::Corner {
            return {
                view.viewProjection * Vec4(center + u * x + v * y, 1), {x * length, y, 0, 0}, paint, whiteCore, style};
        };
        batch.Add({SpriteBatch::Kind::Particle}, {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
    }

    void Spot(const ParticleSystem::Sprite& sprite, Look look) const {
        const float half = sprite.size / 2;
        // The box reaches a whole size each way. A camera-facing square of size 2 has its corners
        // 1.41 from the centre, well inside the box's 2.
        if (!view.frustum.Sees({sprite.position - sprite.size, sprite.position + sprite.size})) return;
        Color color = sprite.color;
        color.alpha *= view.Clearness(sprite.position);
        if (color.alpha <= 0) return;
        if (look == Look::Spark) {
            // Being at right angles to both the flight and the line of sight, this side turns the
            // streak's broad face to the eye. At size 0.2 and speed 10 the streak is 0.1 + 0.35 =
            // 0.45 long each way from its centre.
            const Vec3 side = Normalized(glm::cross(sprite.velocity, sprite.position - view.eye));
            return Quad(sprite.position, Normalized(sprite.velocity) * half + sprite.velocity * 0.035f, side * half,
                        color, look);
        }
        // The turn is applied before the camera's rotation, so a chip tumbles about an axis fixed
        // relative to the camera.
        const Quat facing =
            look == Look::Chip ? view.rotation * AngleAxis(glm::degrees(sprite.angle), {0.5f, 0.3f, 1}) : view.rotation;
        Quad(sprite.position, facing * kRight * half, facing * kUp * half, color, look);
    }

    void Segment(Vec3 from, Vec3 to, float width, Color color) const {
        const Vec3 side = Normalized(glm::cross(to - from, from - view.eye));
        Quad((from + to) / 2.0f, (to - from) / 2.0f, side * (width / 2), color, Look::Glow, 0);
    }
};

}  // namespace

void PaintEffects(World& world, const View& view, SpriteBatch& batch) {
    const Painter painter{view, batch};
    Halo::ForEach(world, [&](const Halo& halo) {
        // Drawn a little nearer, so that the lamp it belongs to does not cut it in half.
        const float size = halo.size * halo.Self().Scale().x;
        painter.Spot({MoveToward(halo.Position(), view.eye, size * 0.25f), kZero, size, 0, halo.color}, Look::Glow);
    });
    ParticleSystem::ForEach(world, [&](const ParticleSystem& system) {
        for (const auto& particle : system.Particles()) painter.Spot(system.SpriteOf(particle), system.GetLook());
    });
    LineRenderer::ForEach(world, [&](const LineRenderer& line) {
        const auto point = [&line](std::size_t i) {
            return line.local ? line.Self().TransformPoint(line.points[i]) : line.points[i];
        };
        // Starting at the second point means that a line of no points or one adds nothing.
        for (std::size_t i = 1; i < line.points.size(); ++i)
            painter.Segment(point(i - 1), point(i), line.width, line.color);
    });
}

void PaintGizmos(World& world, const View& view, SpriteBatch& batch) {
    Gizmos gizmos;
    for (const Component* component : world.FindAll<Component>()) {
        if (component->IsLive()) Guard(*component, [&] { component->DrawGizmos(gizmos); });
    }
    for (const auto& [from, to, color] : gizmos.Strokes()) {
        // Width grows with distance, so strokes look equally thick near and far: 0.05 at 10 units.
        Painter{view, batch}.Segment(from, to, Distance(from, view.eye) * 0.005f, color);
    }
}

}  // namespace flushpoint
