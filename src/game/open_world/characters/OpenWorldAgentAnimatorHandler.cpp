/*
 * Copies the agent's activity flags to the animator every frame and fires a trigger when the agent
 * is revived. The flags are set by the agent's states and its movement handler; this side only
 * reads them. Start and frame also run the base class's part, which covers movement, strikes and
 * death.
 */
#include "game/open_world/characters/OpenWorldAgentAI.h"
#include "game/open_world/characters/OpenWorldAnimatorHandler.h"

namespace flushpoint {

/// Adds a friendly agent's walking, running, reviving, dancing and waving to what its animator is told.
class OpenWorldAgentAnimatorHandler : public OpenWorldAnimatorHandler {
public:
    static void Describe(Type<OpenWorldAgentAnimatorHandler>& type) {
        type.Inherit<OpenWorldAnimatorHandler>();
        using Self = OpenWorldAgentAnimatorHandler;
        type.Parameter("_walkBool", &Self::_walkBool, &Self::_animator);
        type.Parameter("_runBool", &Self::_runBool, &Self::_animator);
        type.Parameter("_reviveTrigger", &Self::_reviveTrigger, &Self::_animator);
        type.Parameter("_revivingBool", &Self::_revivingBool, &Self::_animator);
        type.Parameter("_danceBool", &Self::_danceBool, &Self::_animator);
        type.Parameter("_waveBool", &Self::_waveBool, &Self::_animator);
    }

private:
    void WhenStarted() override {
        OpenWorldAnimatorHandler::WhenStarted();
        // The activity flags exist only on the derived brain, so _ai has to be linked to an
        // OpenWorldAgentAI.
        _agentAI = dynamic_cast<OpenWorldAgentAI*>(&*_ai);
        Listen(_ai->OnRevive, &OpenWorldAgentAnimatorHandler::ReviveHandler);
    }

    void EachFrame() override {
        _animator->SetBool(_walkBool, _agentAI->Walking);
        _animator->SetBool(_runBool, _agentAI->Running);
        _animator->SetBool(_revivingBool, _agentAI->Reviving);
        _animator->SetBool(_danceBool, _agentAI->Dancing);
        _animator->SetBool(_waveBool, _agentAI->Waving);
        OpenWorldAnimatorHandler::EachFrame();
    }

    // This fires on the agent that gets up. The Reviving flag belongs to the other end: it is held
    // on the helper for as long as it works on the fallen one.
    void ReviveHandler() { _animator->SetTrigger(_reviveTrigger); }

    std::string _walkBool;
    std::string _runBool;
    std::string _reviveTrigger;
    std::string _revivingBool;
    std::string _danceBool;
    std::string _waveBool;
    Ref<OpenWorldAgentAI> _agentAI;
};

REGISTER_COMPONENT(OpenWorldAgentAnimatorHandler);

}  // namespace flushpoint
