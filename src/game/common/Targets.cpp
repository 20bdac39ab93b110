/*
 * Answers who is alive, finds what stands in a box and deals damage to what was found.
 */
#include "game/common/Targets.h"

namespace flushpoint {

bool IsAlive(const Component& component) {
    const Ref<HealthHandler> health = component.Self().Get<HealthHandler>();
    // An object without health counts as not alive.
    return health && !health->IsDead();
}

std::vector<Collider*> OverlapBoxOf(const BoxCollider& box, LayerMask layers) {
    // The query takes half extents, so a box 4 wide is passed as 2.
    return box.GetPhysics().OverlapBox(box.Position(), box.Size() / 2.0f, box.Rotation(), layers);
}

void DamageAll(const std::vector<Collider*>& colliders, int damage, const DamageSource& source) {
    for (const Collider* collider : colliders) {
        if (const Ref<HealthHandler> health = collider->Self().Get<HealthHandler>())
            health->ApplyDamage(damage, source);
    }
}

}  // namespace flushpoint
