/*
 * Runs the gunner as a cycle of burst and reload, kept in _shooting and _onReload, which
 * HandleAttack reads on each call. Attack raises the first flag, waits for Burst and swaps to the
 * second; HandleReloadTimer clears that one, and the next call starts a new attack. During a burst
 * HandleAttack does the turning and Burst times the shots. A hero in kick range silences the guns
 * but does not stop the burst's clock.
 */
#include "game/level/bosses/ter/TerCombatHandler.h"

#include "game/common/Effects.h"
#include "game/common/Targets.h"
#include "game/level/bosses/ter/TerGrenadeSpawner.h"
#include "game/level/bosses/ter/TerGunRecoil.h"
#include "game/level/camera/PlayerCameraHandler.h"

namespace flushpoint {

namespace {

constexpr float kBurstShake = 0.02f;

}  // namespace

REGISTER_COMPONENT(TerCombatHandler);

void TerCombatHandler::Describe(Type<TerCombatHandler>& type) {
    type.Inherit<BossCombatHandler>();
    type.Field("_grenadeSpawner", &TerCombatHandler::_grenadeSpawner);
    type.Field("_grenadeSpawnChance", &TerCombatHandler::_grenadeSpawnChance).Between(0, 1);
    type.Field("_hitPrefab", &TerCombatHandler::_hitPrefab);
    type.Field("_playerLayerMask", &TerCombatHandler::_playerLayerMask);
    type.Field("_obstacleLayerMask", &TerCombatHandler::_obstacleLayerMask);
    type.Field("_gun1", &TerCombatHandler::_gun1);
    type.Field("_gun2", &TerCombatHandler::_gun2);
    type.Field("_shootTime", &TerCombatHandler::_shootTime);
    type.Field("_shootDelay", &TerCombatHandler::_shootDelay).Above(0);
    type.Field("_reloadTime", &TerCombatHandler::_reloadTime).Above(0);
    type.Field("_gunsRotationSpeed", &TerCombatHandler::_gunsRotationSpeed);
    type.Field("_maxGunRotationAngle", &TerCombatHandler::_maxGunRotationAngle);
    type.Field("_playerOffsetTarget", &TerCombatHandler::_playerOffsetTarget);
    type.Field("_shootParticles", &TerCombatHandler::_shootParticles);
    type.Field("_maxCastDistance", &TerCombatHandler::_maxCastDistance);
    type.Field("_kickRange", &TerCombatHandler::_kickRange);
    type.Field("_kickDamageMultiplier", &TerCombatHandler::_kickDamageMultiplier);
    type.Field("_recoils", &TerCombatHandler::_recoils);
    type.Field("_firstAttackDelay", &TerCombatHandler::_firstAttackDelay);
    type.Field("_hideCanvasPrefab", &TerCombatHandler::_hideCanvasPrefab);
}

void TerCombatHandler::HandleAttack() {
    if (_healthHandler->IsDead()) return;
    if (_shooting) {
        // Uses the answer that PlayerInKickRange stored last. Up close the guns hold their angle
        // while the body goes on turning.
        if (!_inKickRange) {
            RotateGunToPlayer(*_gun1);
            RotateGunToPlayer(*_gun2);
        }
        RotateToPlayer();
    } else if (_onReload) {
        HandleReloadTimer();
    } else {
        // Not awaited. Attack raises _shooting before its first wait, so the next call takes the
        // first branch and cannot start a second burst.
        Attack(AttackToken());
    }
}

void TerCombatHandler::DeathHandler() {
    BossCombatHandler::DeathHandler();
    PlayMuzzleFlash(false);
}

Routine TerCombatHandler::Attack(CancellationToken token) {
    _shooting = true;
    // The flag means that the first attack has already begun: exchange gives false just once, so
    // the canvas and the extra delay come before the first burst only.
    if (!std::exchange(_firstAttack, true)) {
        Instantiate(_hideCanvasPrefab);
        // This wait takes no token and runs its full length even if the boss dies meanwhile, hence
        // the check before Burst.
        co_await Delay(_firstAttackDelay);
    }
    if (!token.IsCancelled()) co_await Burst(token);
    // Both flags change with no wait between them; if HandleAttack ever found both down, it would
    // attack again without a reload.
    _onReload = true;
    _shooting = false;
    // A death cancels the attack and puts the flash out itself; its model may be flushed away by now.
    if (!token.IsCancelled()) PlayMuzzleFlash(false);
}

Routine TerCombatHandler::Burst(CancellationToken token) {
    PlayMuzzleFlash(true);
    if (PlayerCameraHandler::Instance) PlayerCameraHandler::Instance->ShakeScreen(kBurstShake, _shootTime);
    bool leftSide = false;
    PeriodicTimer shotTimer;
    for (float time = 0; time < _shootTime; time += DeltaTime()) {
        if (!co_await NextFrame(token)) co_return;
        const bool firing = !PlayerInKickRange();
        PlayMuzzleFlash(firing);
        // The timer ticks only while the guns may fire, so time spent in kick range stores up no
        // shots. Exchange passes on the old side, which starts false: right, left, right.
        if (firing && shotTimer.Tick(DeltaTime(), _shootDelay)) Shoot(std::exchange(leftSide, !leftSide));
    }
}

void TerCombatHandler::HandleReloadTimer() {
    // Rolled once per reload: the first frame raises the flag, and later frames stop at it before
    // drawing a number. A chance of 0 never spawns grenades.
    if (!std::exchange(_grenadeTrigger, true) && GetRandom().Value() < _grenadeSpawnChance) _grenadeSpawner->Spawn();
    if (_reloadTimer.Tick(DeltaTime(), _reloadTime)) _onReload = _grenadeTrigger = false;
}

bool TerCombatHandler::PlayerInKickRange() {
    _inKickRange = Distance(_player->Position(), Position()) <= _kickRange;
    return _inKickRange;
}

void TerCombatHandler::Kick() {
    // Measured again as the kick lands, so a hero who has stepped back in time is spared.
    if (PlayerInKickRange()) _player->GetHealthHandler().ApplyDamage(_kickDamageMultiplier * _damage, *this);
}

void TerCombatHandler::PlayMuzzleFlash(bool play) { SetPlaying(_shootParticles, play); }

void TerCombatHandler::RotateGunToPlayer(Object& gun) const {
    const Vec3 forward = Self().Forward();
    Vec3 aim = _player->Position() + _playerOffsetTarget - gun.Position();
    // Past the limit the aim is replaced by the body's forward turned just that far towards the
    // hero: with a limit of 30 degrees, a hero 50 degrees off is aimed at 30.
    if (Angle(forward, aim) > _maxGunRotationAngle) {
        aim = AngleAxis(_maxGunRotationAngle, Normalized(glm::cross(forward, aim))) * forward;
    }
    // The barrel points along -z, so the gun's forward has to look away from the target.
    gun.SetRotation(
        RotateToward(gun.Rotation(), LookRotation(-aim, gun.Up()), _gunsRotationSpeed * Time::kPhysicsStep));
}

void TerCombatHandler::Shoot(bool leftSide) {
    // Needs two entries, left then right; at throws if one is absent.
    _recoils.at(leftSide ? 0 : 1)->Recoil();
    const Object& gun = leftSide ? *_gun1 : *_gun2;
    // Obstacles are tested first, and only as far as the hero, so cover behind the hero does not
    // count. Cover in between takes half the damage, 7 out of 15, and ends the shot.
    if (Strike(gun, Distance(gun.Position(), _player->Position()), _obstacleLayerMask, _damage / 2)) return;
    Strike(gun, _maxCastDistance, _playerLayerMask, _damage);
}

// The nearest sandbag or hero on the ray takes the shot, as a bullet stops at the first thing in its way: the order in
// which a physics query lists its hits promises nothing, and taking its first entry would let a shot pass one sandbag
// to hit another behind it.
bool TerCombatHandler::Strike(const Object& gun, float range, LayerMask layers, int damage) {
    const std::optional<RayHit> hit = GetPhysics().Raycast(gun.Position(), -gun.Forward(), range, layers);
    if (!hit) return false;
    DamageAll({hit->collider}, damage, gun);
    Instantiate(_hitPrefab, hit->point);
    return true;
}

}  // namespace flushpoint
