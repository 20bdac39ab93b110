/*
 * Describes and checks drawable shapes, and lets a model treat those at and below its object as
 * one. A mesh checks its fields when bound, chooses the roster it is listed on, and gives the
 * matrix from which its box is computed. A model joins those boxes and passes its own switching on
 * and off down to the meshes.
 */
#include "engine/effects/Renderer.h"

namespace flushpoint {

REGISTER_COMPONENT(MeshRenderer);
REGISTER_COMPONENT(Model);

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("shape", &MeshRenderer::shape);
    type.Field("size", &MeshRenderer::size);
    type.Field("color", &MeshRenderer::color);
    type.Field("glow", &MeshRenderer::glow);
    type.Field("shadow", &MeshRenderer::shadow);
    type.Field("bevel", &MeshRenderer::bevel);
    type.Field("sides", &MeshRenderer::sides);
    type.Field("taper", &MeshRenderer::taper);
    type.Field("thickness", &MeshRenderer::thickness);
    type.Field("profile", &MeshRenderer::profile);
    type.Field("grid", &MeshRenderer::grid);
    type.Field("lit", &MeshRenderer::lit);
}

// Refuses content that cannot be built, before it is used. The grid is compared with its clamped
// self, so negative counts fail as well as those above 40.
void MeshRenderer::WhenBound() {
    if (sides < 3 || sides > 96) throw Fault("a round shape has 3 to 96 sides");
    if (shape == Shape::Lathe && profile.size() < 2) throw Fault("a lathe needs a profile");
    if (grid != glm::clamp(grid, Vec3(0), Vec3(40))) throw Fault("a grid has at most 40 windows each way");
}

// A static opaque shape never changes, so it is drawn merged with the others and stays off the roster of those drawn
// one by one.
std::type_index MeshRenderer::RosterKind() {
    const bool merged = Self().IsStatic() && color.alpha >= 1;
    return merged ? typeid(StaticScenery) : typeid(MeshRenderer);
}

Mat4 MeshRenderer::ShapeMatrix() const {
    const Mat4& matrix = Self().Matrix();
    // A side of zero becomes 0.001, so that a flat shape does not by itself make the matrix
    // impossible to invert.
    const Vec3 extent = glm::max(size, Vec3(1e-3f));
    return {matrix[0] * extent.x, matrix[1] * extent.y, matrix[2] * extent.z, matrix[3]};
}

// A channel other than colour or opacity drives the glow.
float* MeshRenderer::Animated(Channel channel) {
    return channel == Channel::Color ? &color.rgb.x : channel == Channel::Opacity ? &color.alpha : &glow;
}

Bounds Model::WorldBounds() const {
    // Starts with no box, since an empty one at zero would stretch the result to the world's
    // origin. With no live mesh the result is a point at the object.
    std::optional<Bounds> bounds;
    for (const MeshRenderer* mesh : Self().GetAllInChildren<MeshRenderer>()) {
        if (mesh->IsLive()) bounds = bounds ? bounds->Including(mesh->WorldBounds()) : mesh->WorldBounds();
    }
    return bounds.value_or(Bounds{Position(), Position()});
}

void Model::WhenEnabled() {
    for (MeshRenderer* mesh : Self().GetAllInChildren<MeshRenderer>()) {
        if (!mesh->IsEnabled()) mesh->SetEnabled(true);
    }
}

void Model::WhenDisabled() {
    // This can run while the model's own flag is still on; the meshes' flags are then left as they
    // are.
    if (IsEnabled()) return;
    for (MeshRenderer* mesh : Self().GetAllInChildren<MeshRenderer>()) mesh->SetEnabled(false);
}

}  // namespace flushpoint
