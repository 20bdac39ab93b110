/*
 * Moves a friendly agent at two speeds and searches its surroundings for the car and for fallen
 * agents. The agent's states call Walk, Run and Stop, which also set the flags that the animator
 * handler reads, so pace and animation change together. The searches only look; claiming a fallen
 * agent is left to the caller.
 */
#include "game/open_world/characters/OpenWorldAgentMovementHandler.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/common/Targets.h"
#include "game/open_world/characters/OpenWorldAgentAI.h"

namespace flushpoint {

REGISTER_COMPONENT(OpenWorldAgentMovementHandler);

void OpenWorldAgentMovementHandler::Describe(Type<OpenWorldAgentMovementHandler>& type) {
    type.Inherit<OpenWorldMovementHandler>();
    type.Field("_injuredScanRadius", &OpenWorldAgentMovementHandler::_injuredScanRadius);
    type.Field("_revivingTime", &OpenWorldAgentMovementHandler::_revivingTime);
    type.Field("_injuredHelpDistance", &OpenWorldAgentMovementHandler::_injuredHelpDistance);
    type.Field("_runSpeed", &OpenWorldAgentMovementHandler::_runSpeed);
    type.Field("_delayAfterRevive", &OpenWorldAgentMovementHandler::_delayAfterRevive);
    type.Field("_standUpDelayAfterRevive", &OpenWorldAgentMovementHandler::_standUpDelayAfterRevive);
    type.Field("_danceTimeAfterRevive", &OpenWorldAgentMovementHandler::_danceTimeAfterRevive);
    type.Field("_carScanRadius", &OpenWorldAgentMovementHandler::_carScanRadius);
    type.Field("_carLayerMask", &OpenWorldAgentMovementHandler::_carLayerMask);
    type.Field("_carWavingDelay", &OpenWorldAgentMovementHandler::_carWavingDelay);
    type.Field("_reviveOffset", &OpenWorldAgentMovementHandler::_reviveOffset);
}

void OpenWorldAgentMovementHandler::WhenStarted() {
    _agentAI = dynamic_cast<OpenWorldAgentAI*>(&*_ai);
    // The speed found at the start is the walking speed. It is kept because Run overwrites it on
    // the navigation agent and Walk has to put it back.
    _startSpeed = _agent->Speed();
}

void OpenWorldAgentMovementHandler::Walk() {
    _agentAI->Running = false;
    _agentAI->Walking = true;
    _agent->SetSpeed(_startSpeed);
    Move();
}

void OpenWorldAgentMovementHandler::Run() {
    _agentAI->Running = true;
    _agentAI->Walking = false;
    _agent->SetSpeed(_runSpeed);
    Move();
}

void OpenWorldAgentMovementHandler::Stop() {
    _agent->SetStopped(true);
    // _agentAI is set in WhenStarted, so a Stop that comes earlier halts the navigation agent and
    // leaves the flags alone.
    if (!_agentAI) return;
    _agentAI->Running = false;
    _agentAI->Walking = false;
}

Ref<Object> OpenWorldAgentMovementHandler::CarInRange() {
    const auto found = GetPhysics().OverlapSphere(Position(), _carScanRadius, _carLayerMask);
    return found.empty() ? Ref<Object>() : Ref<Object>(found.front()->Self());
}

float OpenWorldAgentMovementHandler::GetReviveDistance(const OpenWorldAgentAI& other) const {
    // The distance is measured between the two positions, so both radii are added. With a help
    // distance of 1 and radii of 0.5 each, help begins at 2.
    return _injuredHelpDistance + _agent->Radius() + other.GetMovementHandler().GetAgent()->Radius();
}

bool OpenWorldAgentMovementHandler::InReviveDistance(const OpenWorldAgentAI& other) const {
    return Distance(Position(), other.Position()) <= GetReviveDistance(other);
}

Ref<OpenWorldAgentAI> OpenWorldAgentMovementHandler::GetInjured() {
    std::vector<OpenWorldAgentAI*> candidates;
    for (const Collider* collider : GetPhysics().OverlapSphere(Position(), _injuredScanRadius, LayerMask::All())) {
        if (const Ref<OpenWorldAgentAI> fellow = collider->Self().Get<OpenWorldAgentAI>())
            candidates.push_back(&*fellow);
    }
    const OpenWorldAgentAI* self = &*_agentAI;
    return Nearest(candidates, Position(), Tie::Last, [self](const OpenWorldAgentAI& fellow) {
        // An agent's own claim counts as free. The claim is set on the first frame of a revival,
        // and without this exception the helper would lose its patient on the next one. The agent
        // may also turn up in its own scan, but the move state searches only while alive, so the
        // IsDead test drops it.
        const bool unclaimed = !fellow.RevivingAgent || &*fellow.RevivingAgent == self;
        return fellow.GetTargetType() == self->GetTargetType() && fellow.IsDead() && unclaimed;
    });
}

}  // namespace flushpoint
