/*
 * Decides frame by frame what a monster does and leaves the doing to its movement and fight
 * handlers. Moving turns into fighting when a scan finds an enemy, and fighting turns back into
 * moving when the target is down. Both test for death first and then enter a state whose update
 * does nothing.
 */
#include "game/open_world/characters/OpenWorldStates.h"

#include "game/open_world/characters/OpenWorldAI.h"
#include "game/open_world/characters/OpenWorldFightHandler.h"
#include "game/open_world/characters/OpenWorldMovementHandler.h"

namespace flushpoint {

void OpenWorldDelayState::Update() {
    if (_timer.Tick(_ai.DeltaTime(), _delay)) _ai.GetStateMachine().ChangeState(_stateToSwitch);
}

bool TargetIsDown(const OpenWorldAI& ai) {
    const Ref<Object> target = ai.GetTarget();
    if (!target) return true;
    // A target without a health handler counts as still up, so the fight with it goes on.
    const Ref<HealthHandler> health = target->Get<HealthHandler>();
    return health && health->IsDead();
}

OpenWorldToiletState::OpenWorldToiletState(OpenWorldAI& ai)
    : _ai(ai), _movementHandler(ai.GetMovementHandler()), _fightHandler(ai.GetFightHandler()) {}

void OpenWorldMoveState::Update() {
    if (_ai.IsDead()) {
        _ai.GetStateMachine().ChangeState(std::make_shared<OpenWorldDeathState>(_ai));
        return _movementHandler.Stop();
    }
    // The scan also sets the character's target, which the fight state needs: without one,
    // TargetIsDown would send it straight back to moving.
    if (_fightHandler.GetNearestEnemyInScanRange()) {
        _ai.GetStateMachine().ChangeState(std::make_shared<OpenWorldFightState>(_ai));
    }
    // A fight therefore opens with one frame of chasing.
    _movementHandler.Move();
}

void OpenWorldFightState::Update() {
    OpenWorldAIStateMachine& machine = _ai.GetStateMachine();
    if (_ai.IsDead()) return machine.ChangeState(std::make_shared<OpenWorldDeathState>(_ai));
    if (TargetIsDown(_ai)) return machine.ChangeState(std::make_shared<OpenWorldMoveState>(_ai));
    // A target that steps out of reach is chased from within the fight, with no change of state.
    if (!_fightHandler.TargetInAttackRange()) return _movementHandler.Move();
    _movementHandler.Stop();
    _fightHandler.Attack();
}

void OpenWorldDeathState::Enter() { _movementHandler.Stop(); }

void OpenWorldIdleState::Enter() { _movementHandler.Stop(); }

}  // namespace flushpoint
