#pragma once

#include "game/common/StateMachine.h"

namespace flushpoint {

class OpenWorldAI;

/// The machine of one open-world character. It runs nothing until it has been given its first state.
class OpenWorldAIStateMachine : public StateMachine {
public:
    explicit OpenWorldAIStateMachine(OpenWorldAI& ai) : _ai(&ai) {}

    void Initialize(std::shared_ptr<StateMachineState> state) {
        ChangeState(std::move(state));
        _initialized = true;
    }
    void Update() {
        if (_initialized) StateMachine::Update();
    }
    OpenWorldAI& GetAI() const { return *_ai; }

private:
    OpenWorldAI* _ai;
    bool _initialized = false;
};

}  // namespace flushpoint
