/*
 * Kicks the current enemy on a route: Attack starts the delay, and the model's attack event deals
 * the damage.
 */
#include "game/level/hero/PlayerCombatHandler.h"

#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(PlayerCombatHandler);

void PlayerCombatHandler::Describe(Type<PlayerCombatHandler>& type) { type.Inherit<PlayerAttacker>(); }

void PlayerCombatHandler::WhenCreated() {
    // The model's attack component exists only after the spawn, so listening to it has to wait for
    // that event.
    ListenOnce(_visualsLoader->OnVisualsSpawned,
               [this] { Listen(ModelAttacks().OnAttackAnimation, &PlayerCombatHandler::DamageHandler); });
}

void PlayerCombatHandler::WhenStarted() { _attackDelay = EquippedSkin().AttackDelay; }

void PlayerCombatHandler::Attack(Ref<EnemyCombatHandler> enemy) {
    if (_attacking || !_currentEnemy) return;
    OnAttack.Raise();
    _enemy = enemy;
    StartAttackDelay();
}

void PlayerCombatHandler::DamageHandler() {
    // The hit goes to the current enemy at this moment, not to the one passed to Attack.
    if (!_currentEnemy) return;
    _currentEnemy->ReceiveDamage(_damage, *this);
    PlayAttackSound();
}

}  // namespace flushpoint
