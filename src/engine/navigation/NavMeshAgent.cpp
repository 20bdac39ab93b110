/*
 * Describes the agent's tunable fields and enters it in the world's Navigation while it is joined
 * to the engine; the walking itself is worked out there.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/Navigation.h"

namespace flushpoint {

REGISTER_COMPONENT(NavMeshAgent);

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::_speed);
    type.Field("acceleration", &NavMeshAgent::_acceleration);
    type.Field("turnSpeed", &NavMeshAgent::_turnSpeed);
    type.Field("radius", &NavMeshAgent::_radius);
    type.Field("height", &NavMeshAgent::_height);
    type.Field("stoppingDistance", &NavMeshAgent::_stoppingDistance);
    type.Field("avoids", &NavMeshAgent::_avoids);
    type.Field("stopped", &NavMeshAgent::_stopped);
}

void NavMeshAgent::JoinEngine() { GetWorld().GetNavigation().Add(*this); }

// Navigation holds a bare pointer to the agent, so it must be taken out before the agent goes
// away.
void NavMeshAgent::LeaveEngine() { GetWorld().GetNavigation().Remove(*this); }

}  // namespace flushpoint
