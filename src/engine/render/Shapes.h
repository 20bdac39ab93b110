#pragma once

#include <cstdint>
#include <vector>

#include "engine/effects/Renderer.h"

namespace flushpoint {

/// A shape that fills a cube of side 1. Its triangles run clockwise, seen from outside.
struct ShapeMesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        /// Which way the vertex moves for each unit of bevel, so that boxes of all sizes share one mesh.
        Vec3 inset{0};
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Equal for two renderers exactly when they can share a mesh.
std::vector<float> ShapeKey(const MeshRenderer& renderer);
ShapeMesh BuildShape(const MeshRenderer& renderer);
/// The renderer's bevel as a share of each side.
Vec3 BevelShares(const MeshRenderer& renderer);

}  // namespace flushpoint
