/*
 * Runs the part of a fight that its subclasses share. When the movement handler reports that it is
 * initialised, the player is taken from it and a wait for the target begins. Reaching the target
 * leads to StartFight, which each concrete subclass supplies, and death turns the collider off and
 * calls off the attacks.
 */
#include "game/level/enemies/Opponent.h"

#include "engine/physics/Collider.h"
#include "game/common/Motion.h"

namespace flushpoint {

void Opponent::Describe(Type<Opponent>& type) {
    type.Field("_healthHandler", &Opponent::_healthHandler);
    type.Field("_meshProvider", &Opponent::_meshProvider);
    type.Field("_movementHandler", &Opponent::_movementHandler);
    type.Field("_attackDelay", &Opponent::_attackDelay).Above(0);
    type.Field("_damage", &Opponent::_damage);
    type.Field("_collider", &Opponent::_collider);
    type.Field("_rotationToPlayerSpeed", &Opponent::_rotationToPlayerSpeed);
}

void Opponent::WhenCreated() {
    Listen(_movementHandler->OnInitialized, &Opponent::OnInitializedHandler);
    Listen(_healthHandler->OnDeath, &Opponent::DeathHandler);
}

void Opponent::OnInitializedHandler() {
    _player = _movementHandler->GetPlayer();
    AwaitTarget();
}

// Attached for one arrival only, so a subclass that wants to fight again after a new chase must
// call this again.
void Opponent::AwaitTarget() { _movementHandler->OnTargetReached.AttachOnce(this, &Opponent::OnTargetReachedHandler); }

void Opponent::OnTargetReachedHandler() {
    Log::Debug("OnTargetReachedHandler");
    StartFight();
}

void Opponent::CancelAttack() {
    // The token reaches routines already running, while the flag keeps new attacks from following.
    _attackCancellationTokenSource.Cancel();
    _attack = false;
}

void Opponent::DeathHandler() {
    _collider->SetEnabled(false);
    CancelAttack();
}

void Opponent::RotateToPlayer() { TurnToward(Self(), _player->Position(), _rotationToPlayerSpeed * DeltaTime()); }

}  // namespace flushpoint
