/*
 * Runs a regular enemy's attack cycle and its reaction to blows. StartFight launches the first
 * Attack, whose landing sets _attack through BeginLoop; from then on EachPhysicsStep runs the
 * cooldown, which launches the later ones. ReceiveDamage takes health and may start a throwback
 * beside that cycle.
 */
#include "game/level/enemies/EnemyCombatHandler.h"

#include "game/common/Motion.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

namespace {

// A throwback speed of 8 brings the enemy back at 2.
constexpr float kReturnSpeedShare = 0.25f;

}  // namespace

REGISTER_COMPONENT(EnemyCombatHandler);

void EnemyCombatHandler::Describe(Type<EnemyCombatHandler>& type) {
    type.Inherit<Opponent>();
    type.Field("_attackPrepareDelay", &EnemyCombatHandler::_attackPrepareDelay);
    type.Field("_throwbackAnimationSpeed", &EnemyCombatHandler::_throwbackAnimationSpeed);
    type.Field("_throwbackOffset", &EnemyCombatHandler::_throwbackOffset);
    type.Field("_stunDelay", &EnemyCombatHandler::_stunDelay);
    type.Field("_grobbelKickSounds", &EnemyCombatHandler::_grobbelKickSounds);
}

void EnemyCombatHandler::OnInitializedHandler() {
    Opponent::OnInitializedHandler();
    OnInitialized.Raise();
}

void EnemyCombatHandler::DeathHandler() {
    Opponent::DeathHandler();
    _dead = true;
}

void EnemyCombatHandler::EachPhysicsStep() {
    if (IsLooping() && !_dead) HandleAttack();
}

void EnemyCombatHandler::HandleAttack() {
    RotateToPlayer();
    if (_attackCooldownTime.Tick(DeltaTime(), _attackDelay)) Attack(AttackToken());
}

Routine EnemyCombatHandler::Attack(CancellationToken token) {
    OnAttack.Raise();
    // A cancelled wind-up ends here, with no strike and no start of the loop.
    if (!co_await Delay(_attackPrepareDelay, token)) co_return;
    LandStrike();
    BeginLoop();
}

void EnemyCombatHandler::LandStrike() {
    SoundService::PlayAny(_grobbelKickSounds);
    if (!_healthHandler->IsDead()) _player->HandleDamage(_damage, *this);
}

void EnemyCombatHandler::BeginLoop() {
    // Only the first call sets _attack, so a later strike does not switch it back on if it has
    // been cleared.
    if (!std::exchange(_firstAttack, true)) _attack = true;
}

void EnemyCombatHandler::ReceiveDamage(int damage, DamageSource source) {
    // A blow during a throwback still costs health but starts no second one, which would take the
    // displaced spot as its start and return the enemy there.
    if (CanBeKnockedBack() && !_punchThrowback) ApplyPunchThrowback();
    _healthHandler->ApplyDamage(damage, source);
}

Routine EnemyCombatHandler::ApplyPunchThrowback() {
    _punchThrowback = true;
    const Vec3 start = Position();
    co_await GlideTo(*this, start + Self().TransformVector(_throwbackOffset), _throwbackAnimationSpeed);
    co_await Delay(_stunDelay);
    co_await GlideTo(*this, start, _throwbackAnimationSpeed * kReturnSpeedShare);
    _punchThrowback = false;
}

}  // namespace flushpoint
