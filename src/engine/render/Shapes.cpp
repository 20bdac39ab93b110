/*
 * Builds triangle meshes for shapes that fill a unit cube, along with the key and bevel shares
 * that go with them. BuildShape picks the builder: boxes come from a table of 24 vertices, wedges,
 * planes and windows from flat faces, and the rest from an outline that Lathe turns about the y
 * axis. The builders' triangles all pass through AddTriangle, which settles their winding, so
 * corners may be listed either way round. A renderer's size shapes the mesh of a capsule only.
 */
#include "engine/render/Shapes.h"

#include "engine/math/Random.h"

namespace flushpoint {

namespace {

using Vertex = ShapeMesh::Vertex;

// An outline that bends more sharply than this gets an edge there.
constexpr float kCreaseCosine = 0.5f;

/// Faces the triangle the way its vertices' normals point, and leaves out one with no area.
void AddTriangle(ShapeMesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Measures with a bevel of 0.1 applied. A bevelled box's edge strips and corner triangles have
    // no area before their vertices move inward, and would be dropped if positions alone counted.
    const auto at = [&mesh](std::uint32_t index) {
        return mesh.vertices[index].position + mesh.vertices[index].inset * 0.1f;
    };
    const Vec3 facing = glm::cross(at(b) - at(a), at(c) - at(a));
    if (SquaredLength(facing) < 1e-14f) return;
    if (glm::dot(facing, mesh.vertices[a].normal + mesh.vertices[b].normal + mesh.vertices[c].normal) < 0)
        std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Fans out from the first corner, so the corners must go round a convex outline: four give the
// triangles 0, 1, 2 and 0, 2, 3. Each face has vertices of its own, which keeps the edges between
// faces hard.
void AddFace(ShapeMesh& mesh, std::initializer_list<Vec3> corners, Vec3 normal) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3 corner : corners) mesh.vertices.push_back({corner, normal});
    for (std::uint32_t next = 2; next < corners.size(); ++next)
        AddTriangle(mesh, first, first + next - 1, first + next);
}

// Here u and v reach from the centre to the sides, so they are half the width and half the height.
void AddRectangle(ShapeMesh& mesh, Vec3 center, Vec3 u, Vec3 v, Vec3 normal) {
    AddFace(mesh, {center - u - v, center + u - v, center + u + v, center - u + v}, normal);
}

Vec3 Axis(int index) { return {index % 3 == 0, index % 3 == 1, index % 3 == 2}; }

ShapeMesh Box(bool bevelled) {
    ShapeMesh mesh;
    // Each of the eight corners has a vertex on each of its three faces.
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the corner's number choose the positive side on x, y and z. Flipping
        // a bit therefore leads to the neighbour along that axis.
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            // The inset is zero along the face's own axis and points inward along the other two:
            // corner 7 on its x face moves by (0, -1, -1). A vertex thus slides within its face as
            // the bevel grows.
            mesh.vertices.push_back({side * 0.5f, side * Axis(axis), bevelled ? side * (Axis(axis) - 1.0f) : kZero});
        }
    }
    const auto quad = [&mesh](int a, int b, int c, int d) {
        AddTriangle(mesh, a, b, c);
        AddTriangle(mesh, a, c, d);
    };
    for (int corner = 0; corner < 8; ++corner) {
        // The triangle that cuts the corner off. Without insets its three vertices coincide, so a
        // Block loses it and the edge strips, and keeps the 12 triangles of its faces.
        AddTriangle(mesh, corner * 3, corner * 3 + 1, corner * 3 + 2);
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            const auto vertex = [corner](int flips, int face) { return (corner ^ flips) * 3 + face; };
            // Only corners with both bits clear start a face, which makes two for each axis and
            // none twice.
            if (!(corner & (1 << u | 1 << v))) {
                quad(vertex(0, axis), vertex(1 << u, axis), vertex(1 << u | 1 << v, axis), vertex(1 << v, axis));
            }
            // The strip along an edge parallel to this axis, between the two faces that meet
            // there. It starts only at the edge's lower end, so each of the 12 edges gets one.
            if (!(corner & 1 << axis)) quad(vertex(0, u), vertex(1 << axis, u), vertex(1 << axis, v), vertex(0, v));
        }
    }
    return mesh;
}

/// A ramp that rises toward +z.
ShapeMesh Wedge() {
    ShapeMesh mesh;
    AddRectangle(mesh, kZero, kRight * 0.5f, Vec3(0, 0.5f, 0.5f), glm::normalize(Vec3(0, 1, -1)));
    AddRectangle(mesh, kForward * 0.5f, kRight * 0.5f, kUp * 0.5f, kForward);
    AddRectangle(mesh, -kUp * 0.5f, kRight * 0.5f, kForward * 0.5f, -kUp);
    for (const float x : {-0.5f, 0.5f})
        AddFace(mesh, {{x, -0.5f, -0.5f}, {x, -0.5f, 0.5f}, {x, 0.5f, 0.5f}}, kRight * x * 2.0f);
    return mesh;
}

/// Turns an outline of (width, height) points about the y axis. Its outside is on the right as it runs upward.
ShapeMesh Lathe(const std::vector<Vec2>& outline, int sides) {
    const auto normalOf = [&outline](std::size_t segment) {
        const Vec2 along = outline[segment + 1] - outline[segment];
        // Widths are diameters, so the slope in space uses half of along.x. The result is the
        // perpendicular on the right of the outline.
        return Vec2(Normalized({along.y, -along.x / 2, 0}));
    };
    ShapeMesh mesh;
    const auto addRing = [&](Vec2 point, Vec2 normal) {
        for (int side = 0; side < sides; ++side) {
            // The half step makes faces, not corners, look along the axes when there are four
            // sides: the first corner stands at 45 degrees.
            const float angle = 2 * kPi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
            const Vec3 out(std::sin(angle), 0, std::cos(angle));
            mesh.vertices.push_back(
                {out * (point.x / 2) + kUp * (point.y - 0.5f), Normalized(out * normal.x + kUp * normal.y)});
        }
    };
    bool continues = false;
    for (std::size_t segment = 0; segment + 1 < outline.size(); ++segment) {
        const Vec2 normal = normalOf(segment);
        if (!continues) addRing(outline[segment], normal);
        // A gentle bend shares one ring whose normal blends both segments. At a crease the next
        // segment adds its own ring at the same place: an untapered cylinder's base and wall meet
        // at a cosine of 0, so their shading stays apart.
        continues = segment + 2 < outline.size() && glm::dot(normal, normalOf(segment + 1)) > kCreaseCosine;
        addRing(outline[segment + 1], continues ? normal + normalOf(segment + 1) : normal);
        const auto upper = static_cast<std::uint32_t>(mesh.vertices.size() - sides);
        const std::uint32_t lower = upper - sides;
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            // Where a ring lies on the axis, one of these two triangles has no area and
            // AddTriangle leaves it out.
            AddTriangle(mesh, lower + side, lower + next, upper + next);
            AddTriangle(mesh, lower + side, upper + next, upper + side);
        }
    }
    return mesh;
}

/// Adds points along an ellipse; the angles count from its bottom, outward.
void AddArc(std::vector<Vec2>& outline, Vec2 center, Vec2 radii, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        outline.push_back(center + radii * Vec2(std::sin(angle), -std::cos(angle)));
    }
}

// The height of one cap as a share of the whole, chosen so that it is round once scaled: 1 wide
// and 2 high gives 0.25. At 0.5 the two caps meet and fill the height.
float CapShare(const MeshRenderer& renderer) {
    return std::min(0.5f, renderer.size.x / std::max(renderer.size.y, 1e-3f) / 2);
}

std::vector<Vec2> OutlineOf(const MeshRenderer& renderer) {
    std::vector<Vec2> outline;
    const float band = renderer.thickness;
    const float cap = CapShare(renderer);
    switch (renderer.shape) {
        case Shape::Cylinder: return {{0, 0}, {1, 0}, {renderer.taper, 1}, {0, 1}};
        case Shape::Cone: return {{0, 0}, {1, 0}, {0, 1}};
        case Shape::Disc: return {{1, 0.5f}, {0, 0.5f}};
        // Runs inward, as the disc does, so that the face looks up. The band is doubled because
        // outline widths are diameters.
        case Shape::Ring: return {{1, 0.5f}, {1 - 2 * band, 0.5f}};
        case Shape::Sphere: AddArc(outline, {0, 0.5f}, {1, 0.5f}, 0, 180, std::max(4, renderer.sides * 3 / 5)); break;
        case Shape::Torus: AddArc(outline, {1 - band, 0.5f}, {band, 0.5f}, -30, 330, 6); break;
        case Shape::Capsule:
            AddArc(outline, {0, cap}, {1, cap}, 0, 90, 2);
            AddArc(outline, {0, 1 - cap}, {1, cap}, 90, 180, 2);
            break;
        default: return renderer.profile;
    }
    return outline;
}

/// Panes on the four upright sides of the cube.
ShapeMesh Windows(glm::ivec3 grid, float lit) {
    ShapeMesh mesh;
    // Seeding from the grid gives equal grids the same draws each time. Every pane takes one draw
    // whether shown or not, so a higher share of lit panes only adds to the pattern.
    Random random(grid.x * 1681 + grid.y * 41 + grid.z);
    for (const Vec3 normal : {kRight, -kRight, kForward, -kForward}) {
        const int columns = normal.x != 0 ? grid.z : grid.x;
        const Vec3 across = glm::cross(normal, kUp);
        for (int pane = 0; pane < columns * grid.y; ++pane) {
            if (random.Value() > lit) continue;
            const Vec2 cell = 1.0f / Vec2(columns, grid.y);
            // The cell's middle, from -0.5 to 0.5 across the side: with 4 columns the first lies
            // at -0.375, and its pane reaches 0.07 to either side.
            const Vec2 place = (Vec2(pane % columns, pane / columns) + 0.5f) * cell - 0.5f;
            AddRectangle(mesh, normal * 0.5f + across * place.x + kUp * place.y, across * (cell.x * 0.28f),
                         kUp * (cell.y * 0.27f), normal);
        }
    }
    return mesh;
}

}  // namespace

// Whatever BuildShape reads must be in the key, or shapes that differ would share a mesh. The
// capsule adds its cap share because its outline depends on its proportions.
std::vector<float> ShapeKey(const MeshRenderer& renderer) {
    std::vector<float> key{static_cast<float>(renderer.shape),
                           static_cast<float>(renderer.sides),
                           renderer.taper,
                           renderer.thickness,
                           renderer.grid.x,
                           renderer.grid.y,
                           renderer.grid.z,
                           renderer.lit};
    if (renderer.shape == Shape::Capsule) key.push_back(CapShare(renderer));
    for (const Vec2 point : renderer.profile) key.insert(key.end(), {point.x, point.y});
    return key;
}

ShapeMesh BuildShape(const MeshRenderer& renderer) {
    ShapeMesh plane;
    switch (renderer.shape) {
        case Shape::Box: return Box(true);
        case Shape::Block: return Box(false);
        case Shape::Wedge: return Wedge();
        case Shape::Windows: return Windows(renderer.grid, renderer.lit);
        case Shape::Plane: AddRectangle(plane, kZero, kRight * 0.5f, kForward * 0.5f, kUp); return plane;
        default: return Lathe(OutlineOf(renderer), renderer.sides);
    }
}

Vec3 BevelShares(const MeshRenderer& renderer) {
    if (renderer.shape != Shape::Box) return kZero;
    const Vec3 size = glm::max(renderer.size, Vec3(1e-3f));
    // The default is 16% of the shortest side: a box of 1 by 2 by 4 gets 0.16, 0.08 and 0.04.
    // Beyond half a side, opposite vertices would cross over.
    return glm::min(renderer.bevel.value_or(std::min({size.x, size.y, size.z}) * 0.16f) / size, Vec3(0.5f));
}

}  // namespace flushpoint
