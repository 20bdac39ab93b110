/*
 * Alternates a water attack with the inherited one. The water attack loads one shot at each spawn
 * point and sets off an animation. `AttackWater`, registered by name, then fires a single load per
 * call until none is left, which ends the attack.
 */
#include "game/level/bosses/bathtub/GrobbelVannaCombatHandler.h"

#include "engine/animation/Animator.h"

namespace flushpoint {

REGISTER_COMPONENT(GrobbelVannaCombatHandler);

void GrobbelVannaCombatHandler::Describe(Type<GrobbelVannaCombatHandler>& type) {
    type.Inherit<LauncherBoss>();
    type.Field("_waterSpawnPoints", &GrobbelVannaCombatHandler::_waterSpawnPoints);
    type.Field("_waterPrefab", &GrobbelVannaCombatHandler::_waterPrefab);
    type.Field("_bubblesPrefab", &GrobbelVannaCombatHandler::_bubblesPrefab);
    type.Field("_animator", &GrobbelVannaCombatHandler::_animator);
    type.Method("AttackWater", &GrobbelVannaCombatHandler::AttackWater);
    type.Parameter("_waterAttackTrigger", &GrobbelVannaCombatHandler::_waterAttackTrigger,
                   &GrobbelVannaCombatHandler::_animator);
}

void GrobbelVannaCombatHandler::HandleAttack() {
    RotateToPlayer();
    // The busy test comes first, so the cooldown does not advance during an attack, although the
    // boss keeps turning.
    if (IsBusy() || !_attackCooldownTime.Tick(DeltaTime(), _attackDelay)) return;
    // Yields the old flag and flips it: false gives the inherited attack, and the next time true
    // gives water.
    if (std::exchange(_isSecondAttack, !_isSecondAttack)) return WaterAttack();
    Attack(AttackToken());
}

void GrobbelVannaCombatHandler::WaterAttack() {
    _firing = true;
    _animator->SetTrigger(_waterAttackTrigger);
    LoadWater();
}

void GrobbelVannaCombatHandler::LoadWater() {
    for (const Ref<Object>& point : _waterSpawnPoints) {
        _water.Load(*this, _waterPrefab, *point);
        Instantiate(_bubblesPrefab, *point);
    }
    _loadedWaterCount = _water.Count();
}

void GrobbelVannaCombatHandler::AttackWater() {
    // A call with nothing loaded is ignored, which also keeps the index below from going negative.
    if (_loadedWaterCount == 0) return;
    const bool isFirstShot = _loadedWaterCount == _water.Count();
    // Fires from the last load down: three loads use indexes 2, 1 and 0.
    _water.Fire(--_loadedWaterCount, _player->Position(), _randomFireOffset, isFirstShot);
    if (_loadedWaterCount > 0) return;
    _firing = false;
    _water.Clear();
}

}  // namespace flushpoint
