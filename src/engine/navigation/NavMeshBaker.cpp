/*
 * Turns a list of solids into Detour navigation data. Each solid is drawn as a box into a voxel
 * heightfield, places too steep, too low or inside an upright solid are ruled out, and the rest is
 * shrunk by the agent's radius. Regions, contours and polygons then follow, each stage reading the
 * one before. A stage that fails throws, and the Recast buffers made so far are freed by their
 * owners.
 */
#include "engine/navigation/NavMeshBaker.h"

#include <array>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/core/Ref.h"

namespace flushpoint {

namespace {

constexpr float kSteepestSlope = 45;
// The most corners Detour takes; dtCreateNavMeshData refuses polygons with more.
constexpr int kCornersPerPolygon = 6;

// Corner i has bit 0 set on the right, bit 1 on top and bit 2 in front.
constexpr std::array kBoxTriangles{2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 2, 3, 0, 3, 1,
                                   4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};

// The radius widens the box on every side, so round solids are baked as boxes: half (0, 0.5, 0)
// with radius 0.5 reaches 0.5 sideways and 1 up and down.
std::array<Vec3, 8> Corners(const Volume& solid) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        corners[i] = solid.center + solid.rotation * (side * (solid.half + solid.radius));
    }
    return corners;
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw Fault("the navigation mesh could not be baked");
}

}  // namespace

BakedMesh BakeNavMesh(const std::vector<Volume>& solids, const BakeSettings& settings) {
    if (solids.empty()) throw Fault("there are no static colliders to bake a navigation mesh from");
    const float cell = settings.cell;
    const float layer = cell / 3;
    // Headroom rounds up and climb rounds down, so both err on the strict side. A cell of 0.3
    // gives layers of 0.1, so a height of 2 takes 20 layers and a climb of 0.4 takes 4.
    const int height = Truncate(std::ceil(settings.agentHeight / layer));
    const int climb = Truncate(settings.climb / layer);

    Bounds box = solids.front().Box();
    for (const Volume& solid : solids) box = box.Including(solid.Box());
    // Floors are rounded up to the next layer. Let one end just above 0, where most floors are.
    box.min.y = std::floor(box.min.y / layer - 1) * layer + 1e-3f;
    box.max.y += settings.agentHeight;
    // Caps the grid at about twenty million columns; a cell of 0.3 allows 1800000 square units of
    // ground.
    if (box.Size().x * box.Size().z > 2e7f * cell * cell) throw Fault("the navigation cell is too small for the scene");
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&box.min.x, &box.max.x, cell, &width, &depth);

    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, depth, &box.min.x, &box.max.x, cell, layer));
    for (const Volume& solid : solids) {
        const std::array<Vec3, 8> corners = Corners(solid);
        // Zero means not walkable. Marking sets just the triangles that are flat enough, and the
        // others are still drawn in as obstacles.
        std::array<unsigned char, 12> areas{};
        rcMarkWalkableTriangles(&context, kSteepestSlope, &corners[0].x, 8, kBoxTriangles.data(), 12, areas.data());
        Require(rcRasterizeTriangles(&context, &corners[0].x, 8, kBoxTriangles.data(), areas.data(), 12, *field, 1));
    }
    // This may make a low step walkable again, so it has to run before spans without headroom are
    // ruled out, or it could bring some of those back.
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, climb, *field, *open));
    // Only a box's skin was drawn in, which leaves the floor inside a building looking free.
    for (const Volume& solid : solids) {
        const std::array<Vec3, 8> corners = Corners(solid);
        // Stops short of the top so that the top stays walkable. With a climb of 0.4 and layers of
        // 0.1, a box from 0 to 3 is closed from -0.1 to 2.5.
        const float ceiling = corners[2].y - settings.climb - layer;
        // A tilted solid has no upright footprint to mark, and a solid lower than a climb and a
        // layer has no inside left to close.
        if ((solid.rotation * kUp).y < 0.999f || ceiling <= corners[0].y) continue;
        // In ring order round the bottom, as a polygon needs; 0, 1, 4, 5 would cross itself.
        const std::array<Vec3, 4> footprint{corners[0], corners[1], corners[5], corners[4]};
        rcMarkConvexPolyArea(&context, &footprint[0].x, 4, corners[0].y - layer, ceiling, RC_NULL_AREA, *open);
    }
    // Comes after the insides are closed, so that their edges get the margin too. A radius of 0.5
    // with a cell of 0.3 takes off 2 cells.
    Require(rcErodeWalkableArea(&context, Truncate(std::ceil(settings.agentRadius / cell)), *open));
    Require(rcBuildLayerRegions(&context, *open, 0, 16));

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *open, 1.3f, 60, *contours));
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *mesh) && mesh->npolys > 0);
    // Recast leaves the flags at 0, and Detour's default filter passes only polygons with a flag
    // set.
    std::fill_n(mesh->flags, mesh->npolys, 1);

    // Zeroed, which means no off-mesh links and no detail mesh; Detour then triangulates the
    // polygons themselves.
    dtNavMeshCreateParams parameters{};
    parameters.verts = mesh->verts;
    parameters.vertCount = mesh->nverts;
    parameters.polys = mesh->polys;
    parameters.polyAreas = mesh->areas;
    parameters.polyFlags = mesh->flags;
    parameters.polyCount = mesh->npolys;
    parameters.nvp = mesh->nvp;
    parameters.walkableHeight = settings.agentHeight;
    parameters.walkableRadius = settings.agentRadius;
    parameters.walkableClimb = settings.climb;
    std::copy_n(mesh->bmin, 3, parameters.bmin);
    std::copy_n(mesh->bmax, 3, parameters.bmax);
    parameters.cs = cell;
    parameters.ch = layer;
    parameters.buildBvTree = true;
    BakedMesh baked;
    // Detour allocates the data here, and the caller becomes its owner.
    Require(dtCreateNavMeshData(&parameters, &baked.data, &baked.size));
    return baked;
}

}  // namespace flushpoint
