#pragma once

#include "engine/core/Ref.h"
#include "game/common/PeriodicTimer.h"
#include "game/common/StateMachine.h"

namespace flushpoint {

class Object;
class OpenWorldAgentAI;
class OpenWorldAgentMovementHandler;
class OpenWorldFightHandler;

/// The states of a friendly agent share these links.
class OpenWorldAgentState : public StateMachineState {
public:
    explicit OpenWorldAgentState(OpenWorldAgentAI& ai);
    void Enter() override {}
    void Exit() override {}

protected:
    OpenWorldAgentAI& _ai;
    OpenWorldAgentMovementHandler& _movementHandler;
    OpenWorldFightHandler& _fightHandler;
};

/// Chooses between fighting, reviving a fallen fellow, waving at the car and walking on.
class OpenWorldAgentMoveState : public OpenWorldAgentState {
public:
    using OpenWorldAgentState::OpenWorldAgentState;
    void Update() override;

private:
    void Revive(OpenWorldAgentAI& fellow);

    /// Progress is lost when the agent leaves this state, to fight for instance.
    float _reviveTimer = 0;
};

/// Runs at the target and strikes it while it lives.
class OpenWorldAgentFightState : public OpenWorldAgentState {
public:
    using OpenWorldAgentState::OpenWorldAgentState;
    void Update() override;
};

/// Lies down until a fellow brings it back.
class OpenWorldAgentDeathState : public OpenWorldAgentState {
public:
    using OpenWorldAgentState::OpenWorldAgentState;
    void Enter() override;
    void Update() override {}
    void Exit() override;

private:
    void ReviveHandler();
};

/// Dances for a while, then hands over.
class OpenWorldAgentDanceState : public StateMachineState {
public:
    OpenWorldAgentDanceState(OpenWorldAgentAI& ai, float time, std::shared_ptr<StateMachineState> next)
        : _ai(ai), _delay(time), _stateToSwitch(std::move(next)) {}
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    OpenWorldAgentAI& _ai;
    PeriodicTimer _timer;
    float _delay;
    std::shared_ptr<StateMachineState> _stateToSwitch;
};

/// Faces the passing car and waves at it for a while.
class OpenWorldAgentWavingState : public OpenWorldAgentState {
public:
    OpenWorldAgentWavingState(OpenWorldAgentAI& ai, float time, Ref<Object> car)
        : OpenWorldAgentState(ai), _delay(time), _car(car) {}
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    PeriodicTimer _timer;
    float _delay;
    Ref<Object> _car;
};

}  // namespace flushpoint
