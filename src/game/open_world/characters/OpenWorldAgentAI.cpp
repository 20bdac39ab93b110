/*
 * Starts the agent's machine in the agent's own move state instead of the one the base class uses.
 */
#include "game/open_world/characters/OpenWorldAgentAI.h"

#include "game/open_world/characters/OpenWorldAgentStates.h"

namespace flushpoint {

REGISTER_COMPONENT(OpenWorldAgentAI);

void OpenWorldAgentAI::IntializeStateMachine() {
    _stateMachine = std::make_unique<OpenWorldAIStateMachine>(*this);
    _stateMachine->Initialize(std::make_shared<OpenWorldAgentMoveState>(*this));
}

}  // namespace flushpoint
