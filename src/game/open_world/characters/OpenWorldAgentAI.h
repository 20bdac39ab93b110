#pragma once

#include "game/open_world/characters/OpenWorldAI.h"

namespace flushpoint {

/// A friendly agent's brain. Its flags tell the animator what the agent is up to.
class OpenWorldAgentAI : public OpenWorldAI {
public:
    static void Describe(Type<OpenWorldAgentAI>& type) { type.Inherit<OpenWorldAI>(); }

    void ResetRevivingAgent() { RevivingAgent = {}; }

    bool Reviving = false;
    bool Running = false;
    bool Walking = false;
    bool Dancing = false;
    bool Waving = false;
    /// The fellow that has claimed this fallen agent; it keeps the claim until the revival is done.
    Ref<OpenWorldAgentAI> RevivingAgent;

private:
    void IntializeStateMachine() override;
};

}  // namespace flushpoint
