/*
 * Runs the hero's arena attacks in two steps. Attack picks a target, checks the reach, starts the
 * delay and attaches a one-time handler to the model's attack event; when the clip raises that
 * event, the handler deals the damage and plays the sound. The target is kept in _currentTarget
 * for a summon and in _boss for the boss, and GetEnemy lets the combat state see which of them it
 * is.
 */
#include "game/level/hero/PlayerBossCombatHandler.h"

#include "game/common/Targets.h"
#include "game/level/bosses/BossCombatHandler.h"
#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(PlayerBossCombatHandler);

void PlayerBossCombatHandler::Describe(Type<PlayerBossCombatHandler>& type) {
    type.Inherit<PlayerAttacker>();
    type.Field("_attackDelay", &PlayerBossCombatHandler::_attackDelay).Above(0);
    type.Field("_distanceToAttack", &PlayerBossCombatHandler::_distanceToAttack);
    type.Field("_collider", &PlayerBossCombatHandler::_collider);
    type.Method("Defend", &PlayerBossCombatHandler::Defend);
    type.Method("PlayAttackSound", &PlayerBossCombatHandler::PlayAttackSound);
}

void PlayerBossCombatHandler::WhenStarted() {
    SetColider(false);
    // Added to the radius the collider already has, so a skin with 0 keeps the authored size.
    _collider->SetRadius(_collider->Radius() + EquippedSkin().ColliderAdditionalRadius);
}

void PlayerBossCombatHandler::SetColider(bool enabled) { _collider->SetEnabled(enabled); }

void PlayerBossCombatHandler::StartBossFight(BossCombatHandler& boss) {
    _boss = boss;
    OnBossFightStarted.Raise();
}

void PlayerBossCombatHandler::Attack(BossCombatHandler& boss) {
    // Reads Damageable from _boss, so StartBossFight or SetCurrentBoss must have set it before the
    // first call.
    if (_attacking || !_boss->Damageable) return;
    const Ref<EnemyCombatHandler> summon = Nearest(boss.GetSummons(), Position());
    // A summon is met at half the reach: with a distance of 4 it must be within 2. While one is
    // out of reach the boss is not attacked either, however near it stands.
    const float reach = summon ? _distanceToAttack * 0.5f : _distanceToAttack;
    if (Distance(Position(), summon ? summon->Position() : boss.Position()) > reach) return;

    Log::Debug(summon ? "SummonAttack" : "BossAttack");
    OnAttack.Raise();
    StartAttackDelay();
    // Empty when the boss is the target, which also tells the combat state to face the boss again.
    _currentTarget = summon;
    if (!summon) _boss = boss;
    // If the hero walks off before the clip lands, this hit comes together with the next one.
    ModelAttacks().OnAttackAnimation.AttachOnce(
        this, summon ? &PlayerBossCombatHandler::SummonHitHandler : &PlayerBossCombatHandler::BossHitHandler);
}

void PlayerBossCombatHandler::BossHitHandler() {
    if (!_boss) return;
    _boss->ReceiveDamage(_damage, *this);
    PlayAttackSound();
}

void PlayerBossCombatHandler::SummonHitHandler() {
    if (!_currentTarget) return;
    _currentTarget->ReceiveDamage(_damage, *this);
    // Lets go of a dead summon at once, so that the hero stops facing it.
    if (_currentTarget->GetHealthHandler().IsDead()) _currentTarget = nullptr;
    PlayAttackSound();
}

}  // namespace flushpoint
