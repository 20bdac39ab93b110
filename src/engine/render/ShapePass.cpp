/*
 * Draws the world's shapes with sunlight, shadows, lamps and fog. Scenery that stands still is
 * baked into chunks, while other shapes are gathered anew for each picture and drawn as instances
 * of shared meshes. `Prepare`, or `Rehearse` in its place, must run before `DrawOpaque` and
 * `DrawTransparent`, for it fills the lists, the lamps and the shadow map they use and decides
 * which program variant they get. It may leave the shadow map's framebuffer and viewport set, so
 * the caller has to set its own before drawing.
 */
#include "engine/render/ShapePass.h"

#include <numeric>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/content/Assembler.h"
#include "engine/content/Content.h"
#include "engine/effects/Light.h"
#include "engine/render/Shaders.h"

namespace flushpoint {

namespace {

// The side of both shadow maps in texels. They share size and format because one is copied into
// the other.
constexpr int kShadowMapSize = 1408;
// The shadow map stands still while the view moves less than this many of its texels, so that the scenery's part of it
// can be kept; it reaches a tenth further than the view needs to leave room for that.
constexpr int kShadowStepTexels = 90;
// Half the map is 704 texels, of which the view needs 640, leaving 64 to spare. Rounding to steps
// of 90 shifts the centre by at most 45 along an axis, which fits; a longer step needs a greater
// reach.
constexpr float kShadowReach = 1.1f;
// A shape smaller than this share of its distance covers about a pixel.
constexpr float kSmallestSeen = 0.003f;

// Already in world space with its bevel applied. The order and sizes must match the attributes {3,
// 3, 4} and the shader's inputs without `INSTANCED`. There is no opacity: the shader takes 1.
struct MergedVertex {
    Vec3 position;
    Vec3 normal;
    Vec4 colorAndGlow;
};

// Relies on the order of the enum: whatever is listed from `Plane` on counts as flat.
bool IsFlat(Shape shape) { return shape >= Shape::Plane; }

// Decides both which items enter the shadow map and which indices come first in a chunk.
bool CastsShadow(const MeshRenderer& renderer) {
    return renderer.shadow && renderer.color.alpha >= 1 && !IsFlat(renderer.shape);
}

/// Seen by every frustum.
constexpr Bounds kEverywhere{Vec3(-1e9f), Vec3(1e9f)};

/// A triangle with all its corners in one place: drawn, it covers no pixel.
void UploadPoint(GlVertexArray& layout, GlBuffer& vertices, GlBuffer& indices, std::initializer_list<int> parts) {
    // The index buffer and the attributes are recorded in the vertex array bound at the time, so
    // this comes first.
    glBindVertexArray(layout);
    // Parts {3, 3, 4} make 10 floats a vertex, so 30 zeros for the three corners.
    Upload(GL_ARRAY_BUFFER, vertices, std::vector<float>(3 * std::accumulate(parts.begin(), parts.end(), 0), 0.0f),
           GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, std::array<std::uint32_t, 3>{0, 1, 2}, GL_STATIC_DRAW);
    SetAttributes(0, parts);
}

}  // namespace

// One map keeps the scenery's depths alone; the other gets a copy of them plus whatever moves, and
// is the one that shading reads.
ShapePass::ShapePass() {
    for (const auto& [map, target] :
         {std::pair{&_shadowMap, &_shadowTarget}, {&_sceneryShadowMap, &_sceneryShadowTarget}}) {
        BindSmooth(*map);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
        // Makes a lookup give the result of a depth comparison, which `sampler2DShadow` requires.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glBindFramebuffer(GL_FRAMEBUFFER, *target);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *map, 0);
    }
    UploadPoint(_rehearsalMesh.layout, _rehearsalMesh.vertices, _rehearsalMesh.indices, {3, 3, 3});
    _rehearsalMesh.indexCount = 3;
    Chunk& chunk = _rehearsalChunk;
    UploadPoint(chunk.mesh.layout, chunk.mesh.vertices, chunk.mesh.indices, {3, 3, 4});
    // Counted as a caster too, so that the shadow pass does not skip it.
    chunk.mesh.indexCount = chunk.casterIndexCount = 3;
    chunk.bounds = kEverywhere;
}

// Fills the mesh cache ahead of play, since `MeshOf` would otherwise build a shape in the middle
// of a frame.
void ShapePass::BuildMeshes(World& world) {
    for (const MeshRenderer* renderer : world.FindAll<MeshRenderer>(true)) MeshOf(*renderer);
    // What the scene's fields name was assembled on trial as it loaded; nothing else can be copied in play.
    for (const auto& [file, blueprint] : world.GetContent().Blueprints()) {
        // The order matters: a blueprint is marked as built only once it is rehearsed, so one
        // passed over now is looked at again next time.
        if (!blueprint.rehearsed || !_templatesBuilt.insert(&blueprint).second) continue;
        // The copy lives only for this turn of the loop; the meshes made for it stay in the cache.
        const std::unique_ptr<Object> copy = Assembler::Assemble(world, blueprint);
        for (const MeshRenderer* renderer : copy->GetAllInChildren<MeshRenderer>()) MeshOf(*renderer);
    }
}

// Gives the index of the renderer's mesh, building it the first time its key turns up. The index
// is kept on the renderer and trusted from then on, so a change of shape must set it below 0
// again.
int ShapePass::MeshOf(const MeshRenderer& renderer) {
    if (renderer.meshIndex >= 0) return renderer.meshIndex;
    // The new index is the size before growing: with four shapes stored, a new key gets 4.
    // `_shapes` and `_meshes` then grow together, so that one index serves both.
    const auto [entry, isNew] = _meshIndices.try_emplace(ShapeKey(renderer), _shapes.size());
    if (isNew) {
        const ShapeMesh& shape = _shapes.emplace_back(BuildShape(renderer));
        GpuMesh& mesh = _meshes.emplace_back();
        glBindVertexArray(mesh.layout);
        Upload(GL_ARRAY_BUFFER, mesh.vertices, shape.vertices, GL_STATIC_DRAW);
        Upload(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, shape.indices, GL_STATIC_DRAW);
        SetAttributes(0, {3, 3, 3});
        mesh.indexCount = static_cast<int>(shape.indices.size());
    }
    return renderer.meshIndex = entry->second;
}

// Bakes the scenery into one vertex and one index buffer per cell of a grid, so that each chunk
// takes a single draw and can be skipped as a whole. Later changes to a renderer do not show until
// the roster's revision changes.
void ShapePass::MergeScenery(const Roster& scenery, float chunkSize) {
    // What is larger than a chunk goes with its like, so that the ground does not make every chunk visible.
    std::map<std::tuple<bool, int, int>, std::vector<const MeshRenderer*>> cells;
    for (const Component* member : scenery.Members()) {
        const auto* renderer = static_cast<const MeshRenderer*>(member);
        if (!renderer) continue;
        const Bounds box = renderer->WorldBounds();
        // Rounds down before truncating, so that -0.4 falls in cell -1 and not in 0.
        const Vec3 cell = glm::floor(box.Center() / chunkSize);
        // With chunks of 8, a box centred at x 20, z -3 goes to cell (2, -1); one wider than 12
        // goes to the separate group for large things.
        cells[{std::max(box.Size().x, box.Size().z) > chunkSize * 1.5f, Truncate(cell.x), Truncate(cell.z)}].push_back(
            renderer);
    }

    _chunks.clear();
    for (auto& [cell, renderers] : cells) {
        // Casters go first, so that the shadow pass can draw just the front of the index buffer.
        std::stable_partition(renderers.begin(), renderers.end(),
                              [](const MeshRenderer* each) { return CastsShadow(*each); });
        Chunk& chunk = _chunks.emplace_back();
        chunk.bounds = renderers.front()->WorldBounds();
        std::vector<MergedVertex> vertices;
        std::vector<std::uint32_t> indices;
        for (const MeshRenderer* renderer : renderers) {
            // Must precede the use of `_shapes`, which this call may extend.
            const int mesh = MeshOf(*renderer);
            const Mat4 matrix = renderer->ShapeMatrix();
            // The inverse transpose keeps normals at right angles to surfaces that are scaled
            // unevenly.
            const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
            const Vec3 bevel = BevelShares(*renderer);
            // Has to run before this shape's vertices are added: after 24 earlier vertices, its
            // index 0 becomes 24.
            for (const std::uint32_t index : _shapes[mesh].indices) indices.push_back(vertices.size() + index);
            for (const ShapeMesh::Vertex& vertex : _shapes[mesh].vertices) {
                vertices.push_back({matrix * Vec4(vertex.position + vertex.inset * bevel, 1),
                                    Normalized(forNormals * vertex.normal), Vec4(renderer->color.rgb, renderer->glow)});
            }
            chunk.bounds = chunk.bounds.Including(Bounds::OfUnitCube(matrix));
            // The last caster sets the final count, which covers exactly the casters because they
            // were put first.
            if (CastsShadow(*renderer)) chunk.casterIndexCount = static_cast<int>(indices.size());
        }
        glBindVertexArray(chunk.mesh.layout);
        Upload(GL_ARRAY_BUFFER, chunk.mesh.vertices, vertices, GL_STATIC_DRAW);
        Upload(GL_ELEMENT_ARRAY_BUFFER, chunk.mesh.indices, indices, GL_STATIC_DRAW);
        SetAttributes(0, {3, 3, 4});
        chunk.mesh.indexCount = static_cast<int>(indices.size());
    }
    // Also part of the shadow map's key, so that a new merge has the scenery's shadows drawn
    // again.
    _mergedRevision = scenery.Revision();
}

// Items outside the view are kept, because their shadows may still fall into it; `DrawItems` tests
// each against the frustum in use.
void ShapePass::GatherItems(World& world, const View& view) {
    _opaque.clear();
    _transparent.clear();
    MeshRenderer::ForEach(world, [&](const MeshRenderer& renderer) {
        const Mat4 matrix = renderer.ShapeMatrix();
        const Bounds box = Bounds::OfUnitCube(matrix);
        // Compares the box's diagonal with the distance: at 100 units, anything under 0.3 is
        // dropped, along with its shadow.
        const bool tiny = glm::length(box.Size()) < kSmallestSeen * Distance(box.Center(), view.eye);
        if (tiny || renderer.color.alpha <= 0) return;
        // glm stores columns, so transposing gives rows; the last, always (0, 0, 0, 1) for such a
        // matrix, is not sent.
        const Mat4 rows = glm::transpose(matrix);
        const Instance instance{{rows[0], rows[1], rows[2]},
                                Vec4(renderer.color.rgb, renderer.color.alpha),
                                Vec4(BevelShares(renderer), renderer.glow)};
        (renderer.color.alpha < 1 ? _transparent : _opaque)
            .push_back({MeshOf(renderer), box, CastsShadow(renderer), instance});
    });
    // Puts equal meshes side by side, so that `DrawItems` can draw them in one call.
    std::ranges::stable_sort(_opaque, {}, &Item::mesh);
    // Farthest first, since blending needs what lies behind to be there already.
    std::ranges::stable_sort(_transparent, {}, [&view](const Item& item) { return -view.Depth(item.bounds.Center()); });
}

// Picks the nearest lamps whose box of reach touches the view; those beyond `kMostLamps` give no
// light this frame. The shader's arrays hold three.
void ShapePass::GatherLamps(World& world, const View& view) {
    std::vector<const Light*> lamps;
    Light::ForEach(world, [&](const Light& lamp) {
        const bool seen = view.frustum.Sees({lamp.Position() - lamp.range, lamp.Position() + lamp.range});
        if (seen && lamp.intensity > 0 && lamp.range > 0) lamps.push_back(&lamp);
    });
    std::ranges::stable_sort(lamps, {}, [&view](const Light* lamp) { return Distance(lamp->Position(), view.eye); });
    _anyLamps = !lamps.empty();
    for (std::size_t slot = 0; slot < kMostLamps; ++slot) {
        const Light* lamp = slot < lamps.size() ? lamps[slot] : nullptr;
        // An empty slot keeps a range of 1 because the shader divides by it, and a black colour so
        // that it adds nothing.
        _lampPlaces[slot] = lamp ? Vec4(lamp->Position(), lamp->range) : Vec4(1);
        _lampColors[slot] = lamp ? Vec4(lamp->color.rgb * lamp->intensity, 0) : Vec4(0);
    }
}

void ShapePass::MergeSceneryIfChanged(World& world, const View& view) {
    const Roster& scenery = world.RosterOf(typeid(StaticScenery));
    // An outer fog distance of 200 gives chunks of 25, and one of 40 gives the least, 8. A change
    // of fog alone does not merge again.
    if (scenery.Revision() != _mergedRevision) MergeScenery(scenery, std::max(8.0f, view.air.fog.y / 8));
}

// The scenery is merged first because its revision enters the shadow map's key, and items are
// gathered before `DrawShadowMap` draws them.
void ShapePass::Prepare(World& world, const View& view, bool shadows) {
    MergeSceneryIfChanged(world, view);
    // A rehearsal left nothing of the scenery in its shadow map.
    if (std::exchange(_rehearsing, false)) _sceneryShadowKey.reset();
    GatherItems(world, view);
    GatherLamps(world, view);
    _triangles = 0;
    _shadows = shadows;
    if (shadows) DrawShadowMap(view);
}

// Takes the same path as `Prepare`, but with one invisible item in each list and lamps switched by
// the caller, so that the programs are built and used in their real states.
void ShapePass::Rehearse(World& world, const View& view, bool shadows, bool lamps) {
    MergeSceneryIfChanged(world, view);
    _rehearsing = true;
    // Without a key the scenery's shadow pass is sure to run.
    _sceneryShadowKey.reset();
    // Rows of zeros put all corners in one place, and the endless bounds get it past the frustum
    // test.
    const Item nothing{kRehearsalMesh, kEverywhere, true, {{Vec4(0), Vec4(0), Vec4(0)}, Vec4(0), Vec4(0)}};
    _opaque.assign(1, nothing);
    _transparent.assign(1, nothing);
    _anyLamps = lamps;
    _triangles = 0;
    _shadows = shadows;
    if (shadows) DrawShadowMap(view);
}

// Fits a square map around a point ahead of the eye, redraws the scenery's part if its key
// changed, then adds the moving casters to a copy.
void ShapePass::DrawShadowMap(const View& view) {
    // A shadow range of 50 gives a radius of 33, so texels of 66 / 1408, about 0.047 units.
    const float radius = view.air.shadowRange * 0.6f * kShadowReach;
    const Quat sunward = LookRotation(-view.toSun);
    _shadowTexel = 2 * radius / kShadowMapSize;
    // Moving by whole texels keeps the shadows' edges from crawling; moving seldom lets the scenery's part be kept.
    const float step = _shadowTexel * kShadowStepTexels;
    // Turned into the sun's axes, so that the rounding below goes along the map's own rows and
    // columns.
    const Vec3 wanted =
        glm::conjugate(sunward) * (view.eye + view.rotation * kForward * (radius / kShadowReach * 0.7f));
    // Rounding gives the very same centre for small moves, which lets the keys be compared for
    // equality.
    const SceneryShadowKey key{sunward * (glm::round(wanted / step) * step), sunward, radius, _mergedRevision};
    // The depth reaches four radii each way, to take in casters well outside the square's middle.
    const Mat4 matrix = glm::orthoLH_NO(-radius, radius, -radius, radius, -radius * 4, radius * 4) *
                        glm::inverse(Compose(key.center, sunward, Vec3(1)));
    // Moves clip space, -1 to 1, to the 0 to 1 that texture lookups and stored depths use.
    _toShadowMap = Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * matrix;
    const Frustum frustum(matrix);

    // The scenery is drawn again only when the map moves, the sun turns or the scenery changes.
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    if (_sceneryShadowKey != key) {
        _sceneryShadowKey = key;
        glBindFramebuffer(GL_FRAMEBUFFER, _sceneryShadowTarget);
        glClear(GL_DEPTH_BUFFER_BIT);
        Program(false, true).Use();
        Program(false, true).Set("viewProjection", matrix);
        for (const Chunk& chunk : Chunks()) {
            if (chunk.casterIndexCount == 0 || !frustum.Sees(chunk.bounds)) continue;
            glBindVertexArray(chunk.mesh.layout);
            glDrawElements(GL_TRIANGLES, chunk.casterIndexCount, GL_UNSIGNED_INT, nullptr);
        }
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sceneryShadowTarget);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _shadowTarget);
    // Overwrites the whole target, so it needs no clearing, and leaves the kept map free of moving
    // things. Depth can be copied only with `GL_NEAREST`.
    glBlitFramebuffer(0, 0, kShadowMapSize, kShadowMapSize, 0, 0, kShadowMapSize, kShadowMapSize, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowTarget);
    Program(true, true).Use();
    Program(true, true).Set("viewProjection", matrix);
    DrawItems(_opaque, frustum, true);
}

// Builds a variant at its first use and keeps it. Depth alone ignores shadows and lamps, so those
// flags are dropped to avoid building equal programs.
const GlProgram& ShapePass::Program(bool instanced, bool depthOnly) {
    const bool shadows = _shadows && !depthOnly;
    const bool lamps = _anyLamps && !depthOnly;
    // The bits are worth 1, 2, 4 and 8: instanced and lit with shadows but no lamps is 5.
    std::unique_ptr<GlProgram>& program = _programs[instanced | depthOnly << 1 | shadows << 2 | lamps << 3];
    if (!program) {
        const std::initializer_list<const char*> switches{
            instanced ? "INSTANCED" : "MERGED", depthOnly ? "DEPTH_ONLY" : "LIT", shadows ? "SHADOWS" : "NO_SHADOWS",
            lamps ? "LAMPS" : "NO_LAMPS"};
        program = std::make_unique<GlProgram>(Shaders::kShapeVertex, Shaders::kShapeFragment, switches);
    }
    return *program;
}

// Sets everything at each call, because uniforms belong to a program and the variant may differ
// from the last.
void ShapePass::UseLitProgram(bool instanced, const View& view) {
    const GlProgram& program = Program(instanced, false);
    const Environment& air = view.air;
    program.Use();
    program.Set("viewProjection", view.viewProjection);
    program.Set("eye", view.eye);
    program.Set("toSun", view.toSun);
    program.Set("sunLight", air.sun.rgb * air.sunStrength);
    program.Set("skyLight", air.skyLight.rgb * air.ambientStrength);
    program.Set("groundLight", air.groundLight.rgb * air.ambientStrength);
    program.Set("rimLight", air.rim.rgb * air.rim.alpha);
    program.Set("fogRange", air.fog);
    // The fog has the horizon's colour, so that distant shapes melt into the sky.
    program.Set("fogColor", air.horizon.rgb);
    program.Set("toShadowMap", _toShadowMap);
    program.Set("shadowTexel", _shadowTexel);
    program.Set("lampPlaces", _lampPlaces.data(), kMostLamps);
    program.Set("lampColors", _lampColors.data(), kMostLamps);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
}

// Draws neighbouring items of one mesh together and gives the number of triangles. It keeps the
// order of the items, on which blending depends: meshes 2, 2, 5 make two runs, starting at
// instances 0 and 2.
int ShapePass::DrawItems(const std::vector<Item>& items, const Frustum& frustum, bool castersOnly) {
    struct Run {
        int mesh;
        std::size_t first;
        int count;
    };
    std::vector<Instance> instances;
    std::vector<Run> runs;
    for (const Item& item : items) {
        if ((castersOnly && !item.castsShadow) || !frustum.Sees(item.bounds)) continue;
        if (runs.empty() || runs.back().mesh != item.mesh) runs.push_back({item.mesh, instances.size(), 0});
        ++runs.back().count;
        instances.push_back(item.instance);
    }
    Upload(GL_ARRAY_BUFFER, _instances, instances, GL_STREAM_DRAW);
    int triangles = 0;
    for (const Run& run : runs) {
        const GpuMesh& mesh = MeshAt(run.mesh);
        glBindVertexArray(mesh.layout);
        // OpenGL ES 3.0 cannot start at a later instance, so the attributes are pointed at each
        // run's first one. This reads the buffer bound by the upload above, so nothing else may be
        // bound in between.
        SetAttributes(3, {4, 4, 4, 4, 4}, run.first * sizeof(Instance), true);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, run.count);
        triangles += mesh.indexCount / 3 * run.count;
    }
    return triangles;
}

// Near things first, so that what they hide is never shaded.
void ShapePass::DrawOpaque(const View& view) {
    UseLitProgram(true, view);
    _triangles += DrawItems(_opaque, view.frustum, false);

    std::vector<const Chunk*> seen;
    for (const Chunk& chunk : Chunks()) {
        if (view.frustum.Sees(chunk.bounds)) seen.push_back(&chunk);
    }
    // Adding the size sends large chunks back: one of size 30 at distance 10 counts as 40 and
    // comes after one of size 8 at 25.
    std::ranges::sort(seen, {}, [&view](const Chunk* chunk) {
        return Distance(chunk->bounds.Center(), view.eye) + glm::length(chunk->bounds.Size());
    });
    UseLitProgram(false, view);
    for (const Chunk* chunk : seen) {
        glBindVertexArray(chunk->mesh.layout);
        glDrawElements(GL_TRIANGLES, chunk->mesh.indexCount, GL_UNSIGNED_INT, nullptr);
        _triangles += chunk->mesh.indexCount / 3;
    }
}

// Expects blending on and depth writes off, and the order that `GatherItems` gave.
void ShapePass::DrawTransparent(const View& view) {
    UseLitProgram(true, view);
    _triangles += DrawItems(_transparent, view.frustum, false);
}

}  // namespace flushpoint
