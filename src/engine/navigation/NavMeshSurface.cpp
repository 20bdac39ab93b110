/*
 * Waits until the scene has loaded, then gathers the volumes of the static, live, solid colliders
 * on its layers and has Navigation bake them. Destroying the component clears the mesh again.
 */
#include "engine/content/Type.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"

namespace flushpoint {

/// Bakes the scene's navigation mesh from its static colliders when the scene loads. A scene has at most one.
class NavMeshSurface : public Component {
public:
    static void Describe(Type<NavMeshSurface>& type) {
        type.Field("cell", &NavMeshSurface::_cell);
        type.Field("agentRadius", &NavMeshSurface::_agentRadius);
        type.Field("agentHeight", &NavMeshSurface::_agentHeight);
        type.Field("climb", &NavMeshSurface::_climb);
        type.Field("layers", &NavMeshSurface::_layers);
    }

private:
    // The baker divides by the cell, and the number of grid columns grows with the inverse of its
    // square.
    void WhenBound() override {
        if (_cell < 0.05f) throw Fault("the cell must be at least 0.05");
    }

    // Baking at once could miss colliders that the scene has yet to create.
    void WhenCreated() override { GetWorld().OnSceneLoaded.AttachOnce(this, &NavMeshSurface::Bake); }

    void WhenDestroyed() override { GetWorld().GetNavigation().Clear(); }

    void Bake() {
        std::vector<Volume> solids;
        for (const Collider* collider : GetWorld().FindAll<Collider>()) {
            const Object& object = collider->Self();
            if (!object.IsStatic() || !_layers.Has(object.Layer())) continue;
            if (collider->IsLive() && !collider->IsTrigger()) solids.push_back(collider->WorldVolume());
        }
        // The settings are four floats filled by position, so a change of order in BakeSettings
        // would compile and mix them up.
        GetWorld().GetNavigation().Bake(solids, {_cell, _agentRadius, _agentHeight, _climb});
    }

    float _cell = 0.3f;
    float _agentRadius = 0.5f;
    float _agentHeight = 2;
    float _climb = 0.4f;
    LayerMask _layers = LayerMask::All();
};

REGISTER_COMPONENT(NavMeshSurface);

}  // namespace flushpoint
