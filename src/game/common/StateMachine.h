#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace flushpoint {

/// A new state object is made for every transition. One that attaches `Shared()` to an event lives on until it
/// detaches.
class StateMachineState : public Tracked, public std::enable_shared_from_this<StateMachineState> {
public:
    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;

protected:
    template <class State>
    static std::shared_ptr<State> Shared(State* self) {
        return std::static_pointer_cast<State>(self->shared_from_this());
    }
};

/// Runs one state at a time. Transitions happen at once, also from inside a state's own `Update`.
class StateMachine {
public:
    /// Also enters the first state.
    void ChangeState(std::shared_ptr<StateMachineState> state) {
        if (const auto left = _currentMachineState) left->Exit();
        _currentMachineState = state;
        state->Enter();
    }

    void Update() {
        // The copy keeps a state that leaves alive until it has finished this call.
        if (const auto state = _currentMachineState) state->Update();
    }

    StateMachineState* GetCurrentState() const { return _currentMachineState.get(); }

private:
    std::shared_ptr<StateMachineState> _currentMachineState;
};

}  // namespace flushpoint
