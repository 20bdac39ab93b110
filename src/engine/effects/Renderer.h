#pragma once

#include <array>

#include "engine/content/Type.h"

namespace flushpoint {

/// Something drawn that has a box. Disabling it hides it.
class Renderer : public Component {
public:
    virtual Bounds WorldBounds() const = 0;
};

enum class Shape { Box, Block, Sphere, Cylinder, Cone, Capsule, Torus, Wedge, Lathe, Plane, Disc, Ring, Windows };
constexpr auto Names(Shape) {
    return std::array{"box",   "block", "sphere", "cylinder", "cone", "capsule", "torus",
                      "wedge", "lathe", "plane",  "disc",     "ring", "windows"};
}

/// One flat-coloured shape that fills a box of `size` about its object. Content writes its fields on the object.
class MeshRenderer : public Listed<MeshRenderer, Renderer> {
public:
    static void Describe(Type<MeshRenderer>& type);

    Bounds WorldBounds() const override { return Bounds::OfUnitCube(ShapeMatrix()); }
    /// Takes a cube of side 1 to the shape's box in the world.
    Mat4 ShapeMatrix() const;
    float* Animated(Channel channel) override;

    Shape shape = Shape::Box;
    Vec3 size{1};
    Color color;
    /// From 0, lit by the scene, to 1, shining by itself.
    float glow = 0;
    bool shadow = true;
    /// How much of a box's edges is rounded off; by default a share of its shortest side.
    std::optional<float> bevel;
    /// How many sides a round shape has.
    int sides = 10;
    /// A cylinder's top, as a share of its bottom.
    float taper = 1;
    /// The width of a torus's or ring's band, as a share of the diameter.
    float thickness = 0.2f;
    /// A lathe's outline from bottom to top: pairs of width and height, each from 0 to 1.
    std::vector<Vec2> profile;
    /// How many windows there are along x, y and z, and the share of them that are there to be seen.
    Vec3 grid{3, 5, 3};
    float lit = 0.6f;

    /// The drawing's own note of which mesh this is.
    mutable int meshIndex = -1;

private:
    void WhenBound() override;
    std::type_index RosterKind() override;
};

/// Names the roster of the shapes that never change and are drawn merged.
struct StaticScenery {};

/// All the shapes at and below its object, taken as one.
class Model : public Renderer {
public:
    Bounds WorldBounds() const override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace flushpoint
