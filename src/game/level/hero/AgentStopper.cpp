/*
 * Holds the topmost object of its hierarchy still between two calls made by name. FreezeAgent
 * records where it stands and how it is turned, and AfterFrame restores both until UnfreezeAgent.
 */
#include "engine/content/Type.h"

namespace flushpoint {

/// Lets a model's clip pin the whole hero to the spot.
class AgentStopper : public Component {
public:
    static void Describe(Type<AgentStopper>& type) {
        type.Method("FreezeAgent", &AgentStopper::FreezeAgent);
        type.Method("UnfreezeAgent", &AgentStopper::UnfreezeAgent);
    }

private:
    void WhenStarted() override { _agent = Self().Root(); }

    void AfterFrame() override {
        // Done after the frame, so that whatever moved the object during the frame is overridden.
        if (!_stopped || !_agent) return;
        _agent->SetPosition(_savedPosition);
        _agent->SetRotation(_savedRotation);
    }

    void FreezeAgent() {
        _stopped = true;
        _savedPosition = _agent->Position();
        _savedRotation = _agent->Rotation();
    }

    void UnfreezeAgent() { _stopped = false; }

    Ref<Object> _agent;
    bool _stopped = false;
    Vec3 _savedPosition{0};
    Quat _savedRotation = kNoRotation;
};

REGISTER_COMPONENT(AgentStopper);

}  // namespace flushpoint
