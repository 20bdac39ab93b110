#pragma once

#include "game/common/PeriodicTimer.h"
#include "game/common/StateMachine.h"

namespace flushpoint {

class OpenWorldAI;
class OpenWorldFightHandler;
class OpenWorldMovementHandler;

/// Waits, then hands over to the next state. It pays no heed to death.
class OpenWorldDelayState : public StateMachineState {
public:
    OpenWorldDelayState(OpenWorldAI& ai, float delay, std::shared_ptr<StateMachineState> next)
        : _ai(ai), _delay(delay), _stateToSwitch(std::move(next)) {}
    void Enter() override {}
    void Update() override;
    void Exit() override {}

private:
    OpenWorldAI& _ai;
    PeriodicTimer _timer;
    float _delay;
    std::shared_ptr<StateMachineState> _stateToSwitch;
};

/// The states of a toilet monster share these links.
class OpenWorldToiletState : public StateMachineState {
public:
    explicit OpenWorldToiletState(OpenWorldAI& ai);
    void Enter() override {}
    void Exit() override {}

protected:
    OpenWorldAI& _ai;
    OpenWorldMovementHandler& _movementHandler;
    OpenWorldFightHandler& _fightHandler;
};

/// Patrols, or walks to the last target, until an enemy comes within scan range.
class OpenWorldMoveState : public OpenWorldToiletState {
public:
    using OpenWorldToiletState::OpenWorldToiletState;
    void Update() override;
};

/// Walks up to the target and strikes it while it lives.
class OpenWorldFightState : public OpenWorldToiletState {
public:
    using OpenWorldToiletState::OpenWorldToiletState;
    void Update() override;
};

/// A flushed toilet stays down for good.
class OpenWorldDeathState : public OpenWorldToiletState {
public:
    using OpenWorldToiletState::OpenWorldToiletState;
    void Enter() override;
    void Update() override {}
};

/// Stands still.
class OpenWorldIdleState : public OpenWorldToiletState {
public:
    using OpenWorldToiletState::OpenWorldToiletState;
    void Enter() override;
    void Update() override {}
};

/// Whether the character's target is gone or has no life left, which ends a fight.
bool TargetIsDown(const OpenWorldAI& ai);

}  // namespace flushpoint
