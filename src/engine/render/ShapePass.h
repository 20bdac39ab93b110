#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>

#include "engine/render/Gl.h"
#include "engine/render/Shapes.h"
#include "engine/render/View.h"

namespace flushpoint {

/// Draws the scene's shapes: static scenery merged into chunks, the rest instanced by mesh.
class ShapePass {
public:
    ShapePass();

    /// Looks at the world and, if shadows are wanted, draws their map. Changes the bound framebuffer.
    void Prepare(World& world, const View& view, bool shadows);
    /// Takes the place of `Prepare` for a drawing that shows nothing but uses every program of the pass in each state
    /// that it draws them in, with lamps or without: a driver that finishes a program only at its first drawing, as a
    /// software rasteriser does over tens of milliseconds, then does so behind the loading screen, and not in play at
    /// the moment a lamp first comes into view.
    void Rehearse(World& world, const View& view, bool shadows, bool lamps);
    /// Builds the mesh of every shape in the world, shown or not, and of the templates it may copy.
    void BuildMeshes(World& world);
    void DrawOpaque(const View& view);
    void DrawTransparent(const View& view);
    /// How many the camera has been shown since `Prepare`.
    int Triangles() const { return _triangles; }

private:
    static constexpr int kMostLamps = 3;

    struct GpuMesh {
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        int indexCount = 0;
    };
    struct Instance {
        std::array<Vec4, 3> rows;
        Vec4 color;
        Vec4 bevelAndGlow;
    };
    struct Item {
        int mesh;
        Bounds bounds;
        bool castsShadow;
        Instance instance;
    };
    struct Chunk {
        GpuMesh mesh;
        Bounds bounds;
        /// The indices of what casts a shadow come first.
        int casterIndexCount = 0;
    };

    /// Stands for the rehearsal's mesh, which is squeezed to a point.
    static constexpr int kRehearsalMesh = -1;

    int MeshOf(const MeshRenderer& renderer);
    const GpuMesh& MeshAt(int index) const { return index == kRehearsalMesh ? _rehearsalMesh : _meshes[index]; }
    std::span<const Chunk> Chunks() const { return _rehearsing ? std::span(&_rehearsalChunk, 1) : std::span(_chunks); }
    void MergeSceneryIfChanged(World& world, const View& view);
    void MergeScenery(const Roster& scenery, float chunkSize);
    void GatherItems(World& world, const View& view);
    void GatherLamps(World& world, const View& view);
    void DrawShadowMap(const View& view);
    const GlProgram& Program(bool instanced, bool depthOnly);
    void UseLitProgram(bool instanced, const View& view);
    /// Gives the number of triangles.
    int DrawItems(const std::vector<Item>& items, const Frustum& frustum, bool castersOnly);

    std::map<std::vector<float>, int> _meshIndices;
    std::vector<ShapeMesh> _shapes;
    std::vector<GpuMesh> _meshes;
    std::map<int, std::unique_ptr<GlProgram>> _programs;
    GlBuffer _instances;

    std::vector<Chunk> _chunks;
    GpuMesh _rehearsalMesh;
    Chunk _rehearsalChunk;
    bool _rehearsing = false;
    /// The templates whose meshes are built.
    std::set<const Blueprint*> _templatesBuilt;
    std::uint64_t _mergedRevision = 0;
    std::vector<Item> _opaque;
    std::vector<Item> _transparent;

    /// What the scenery's shadows were last drawn for.
    struct SceneryShadowKey {
        Vec3 center{0};
        Quat sunward{kNoRotation};
        float radius = 0;
        std::uint64_t revision = 0;

        bool operator==(const SceneryShadowKey&) const = default;
    };

    GlTexture _shadowMap;
    GlFramebuffer _shadowTarget;
    /// The merged scenery's depth as the sun sees it, copied under the moving casters each frame.
    GlTexture _sceneryShadowMap;
    GlFramebuffer _sceneryShadowTarget;
    std::optional<SceneryShadowKey> _sceneryShadowKey;
    bool _shadows = false;
    Mat4 _toShadowMap{1};
    float _shadowTexel = 0;

    bool _anyLamps = false;
    std::array<Vec4, kMostLamps> _lampPlaces{};
    std::array<Vec4, kMostLamps> _lampColors{};
    int _triangles = 0;
};

}  // namespace flushpoint
