/*
 * Keeps a navigation agent heading for a target object, and stops the agent when the health
 * handler on its own object reports death.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "game/common/HealthHandler.h"

namespace flushpoint {

/// Follows an object until it dies itself.
class SimpleNavMeshTarget : public Component {
public:
    static void Describe(Type<SimpleNavMeshTarget>& type) {
        type.Field("_target", &SimpleNavMeshTarget::_target);
        type.Field("_agent", &SimpleNavMeshTarget::_agent);
    }

private:
    void WhenStarted() override {
        Self().Get<HealthHandler>()->OnDeath.AttachOnce(this, [this] { _agent->SetStopped(true); });
    }

    void EachFrame() override {
        // Set again each frame because the target may move. With no target, no destination is
        // given.
        if (_target) _agent->SetDestination(_target->Position());
    }

    Ref<Object> _target;
    Ref<NavMeshAgent> _agent;
};

REGISTER_COMPONENT(SimpleNavMeshTarget);

}  // namespace flushpoint
