/*
 * Decides from frame to frame what a friendly agent does. The move state is the hub: it leads to
 * fighting, waving, reviving or lying dead, and the other states find their way back to it. A
 * revival joins two agents: the helper's move state calls Revive on the fallen one, whose OnRevive
 * event ends its death state, and both then pause and dance.
 */
#include "game/open_world/characters/OpenWorldAgentStates.h"

#include "game/open_world/characters/OpenWorldAgentAI.h"
#include "game/open_world/characters/OpenWorldAgentMovementHandler.h"
#include "game/open_world/characters/OpenWorldFightHandler.h"
#include "game/open_world/characters/OpenWorldStates.h"

namespace flushpoint {

namespace {

/// A pause, a dance, and back to deciding afresh: how both ends of a revival carry on.
std::shared_ptr<StateMachineState> PauseThenDance(OpenWorldAgentAI& ai, float pause, float dance) {
    // Built from the end backwards, since each state takes its follower in the constructor.
    auto decide = std::make_shared<OpenWorldAgentMoveState>(ai);
    return std::make_shared<OpenWorldDelayState>(ai, pause,
                                                 std::make_shared<OpenWorldAgentDanceState>(ai, dance, decide));
}

}  // namespace

// The static cast takes it as given that the agent's brain is linked to an
// OpenWorldAgentMovementHandler.
OpenWorldAgentState::OpenWorldAgentState(OpenWorldAgentAI& ai)
    : _ai(ai),
      _movementHandler(static_cast<OpenWorldAgentMovementHandler&>(ai.GetMovementHandler())),
      _fightHandler(ai.GetFightHandler()) {}

void OpenWorldAgentMoveState::Update() {
    OpenWorldAIStateMachine& machine = _ai.GetStateMachine();
    // The order of the checks is the priority: death, an enemy, a fallen fellow, the car, and
    // walking on if there is nothing else. An enemy in range therefore breaks off a revival.
    if (_ai.IsDead()) {
        machine.ChangeState(std::make_shared<OpenWorldAgentDeathState>(_ai));
        return _movementHandler.Stop();
    }
    if (const Ref<OpenWorldAITarget> enemy = _fightHandler.GetNearestEnemyInScanRange()) {
        _ai.SetTarget(enemy->Self());
        return machine.ChangeState(std::make_shared<OpenWorldAgentFightState>(_ai));
    }
    const Ref<OpenWorldAgentAI> fellow = _movementHandler.GetInjured();
    if (!fellow) {
        _ai.Reviving = false;
        if (const Ref<Object> car = _movementHandler.CarInRange()) {
            return machine.ChangeState(
                std::make_shared<OpenWorldAgentWavingState>(_ai, _movementHandler.GetWavingDelay(), car));
        }
        return _movementHandler.Walk();
    }
    if (_movementHandler.InReviveDistance(*fellow)) return Revive(*fellow);
    _ai.SetTarget(fellow->Self());
    _movementHandler.Walk();
    _ai.Reviving = false;
}

// Runs every frame while the fellow is in reach. The claim makes GetInjured of other agents pass
// this fellow over.
void OpenWorldAgentMoveState::Revive(OpenWorldAgentAI& fellow) {
    _movementHandler.Stop();
    _ai.Reviving = true;
    fellow.RevivingAgent = _ai;
    // With a reviving time of 3 and frames of 0.5, six calls turn and count, and the seventh
    // brings the fellow back.
    if (_reviveTimer < _movementHandler.GetRevivingTime()) {
        // The offset is given in the fellow's own space, so the helper faces the same spot on the
        // body however it lies.
        _fightHandler.RotateToTarget(fellow.Self().TransformPoint(_movementHandler.GetReviveOffset()));
        _reviveTimer += _ai.DeltaTime();
        return;
    }
    _reviveTimer = 0;
    fellow.Revive();
    _ai.Reviving = _ai.Running = _ai.Walking = false;
    // The claim is given up, so that any agent may help this fellow if it falls again.
    fellow.RevivingAgent = {};
    _movementHandler.Stop();
    _ai.GetStateMachine().ChangeState(
        PauseThenDance(_ai, _movementHandler.GetDelayAfterRevive(), _movementHandler.GetDanceTimeAfterRivive()));
}

void OpenWorldAgentFightState::Update() {
    OpenWorldAIStateMachine& machine = _ai.GetStateMachine();
    if (_ai.IsDead()) return machine.ChangeState(std::make_shared<OpenWorldAgentDeathState>(_ai));
    if (TargetIsDown(_ai)) return machine.ChangeState(std::make_shared<OpenWorldAgentMoveState>(_ai));
    if (!_fightHandler.TargetInAttackRange()) return _movementHandler.Run();
    _movementHandler.Stop();
    _fightHandler.Attack();
}

void OpenWorldAgentDeathState::Enter() {
    // Update does nothing here, so the state waits for this event to move on. Exit detaches the
    // handler, or a later revival would still reach a state that is no longer current.
    _ai.OnRevive.Attach(Shared(this), &OpenWorldAgentDeathState::ReviveHandler);
    _movementHandler.Stop();
}

void OpenWorldAgentDeathState::Exit() { _ai.OnRevive.Detach(this, &OpenWorldAgentDeathState::ReviveHandler); }

void OpenWorldAgentDeathState::ReviveHandler() {
    _ai.GetStateMachine().ChangeState(
        PauseThenDance(_ai, _movementHandler.GetStandUpDelay(), _movementHandler.GetDanceTimeAfterRivive()));
}

void OpenWorldAgentDanceState::Enter() { _ai.Dancing = true; }

// Clearing the flag on exit rather than when the timer ends stops the dance however the state is
// left.
void OpenWorldAgentDanceState::Exit() { _ai.Dancing = false; }

void OpenWorldAgentDanceState::Update() {
    if (_timer.Tick(_ai.DeltaTime(), _delay)) _ai.GetStateMachine().ChangeState(_stateToSwitch);
}

void OpenWorldAgentWavingState::Enter() {
    _ai.Waving = true;
    _movementHandler.Stop();
}

void OpenWorldAgentWavingState::Exit() { _ai.Waving = false; }

void OpenWorldAgentWavingState::Update() {
    // Without a car the agent goes on waving in the direction it last faced until the time is up.
    if (_car) _fightHandler.RotateToTarget(*_car);
    if (_timer.Tick(_ai.DeltaTime(), _delay)) {
        // The move state looks around afresh, so a car still in range leads to another wave unless
        // an enemy or a fallen fellow comes first.
        _ai.GetStateMachine().ChangeState(std::make_shared<OpenWorldAgentMoveState>(_ai));
    }
}

}  // namespace flushpoint
