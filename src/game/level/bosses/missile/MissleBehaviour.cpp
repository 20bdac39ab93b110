/*
 * Flies one missile from its launch point to its explosion. `Fire` detaches it, marks the target
 * and starts `Fly`, which climbs, waits and dives through one `StepToward` a frame and ends in
 * `DestroyMissle`. The target is fixed at firing, so a hero who moves on is not followed.
 * `DestroyMissle` doesn't depend on an earlier `Fire`: a missile that was never launched can be
 * blown up too.
 */
#include "game/level/bosses/missile/MissleBehaviour.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/common/Targets.h"
#include "game/level/camera/PlayerCameraHandler.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

REGISTER_COMPONENT(MissleBehaviour);

void MissleBehaviour::Describe(Type<MissleBehaviour>& type) {
    type.Field("_explosionPrefab", &MissleBehaviour::_explosionPrefab);
    type.Field("_sightPrefab", &MissleBehaviour::_sightPrefab);
    type.Field("_sightOffset", &MissleBehaviour::_sightOffset);
    type.Field("_flyTime", &MissleBehaviour::_flyTime).Above(0);
    type.Field("_flyPositionOffset", &MissleBehaviour::_flyPositionOffset);
    type.Field("_flySpeed", &MissleBehaviour::_flySpeed);
    type.Field("_flyRotationSpeed", &MissleBehaviour::_flyRotationSpeed);
    type.Field("_allowedDestroyDistance", &MissleBehaviour::_allowedDestroyDistance);
    type.Field("_castRadius", &MissleBehaviour::_castRadius);
    type.Field("_playerLayer", &MissleBehaviour::_playerLayer);
    type.Field("_damage", &MissleBehaviour::_damage);
    type.Field("_soundsExplosive", &MissleBehaviour::_soundsExplosive);
    type.Field("_rocketStart", &MissleBehaviour::_rocketStart);
}

void MissleBehaviour::Fire(Vec3 position) {
    // The flag is read and set in one step, so a second call can't start another flight or leave
    // another mark.
    if (std::exchange(_fired, true)) return;
    // Without a parent it no longer moves along with the launcher.
    Self().SetParent(nullptr);
    Instantiate(_sightPrefab, position + _sightOffset);
    SoundService::PlaySound(_rocketStart);
    Fly(position);
}

Routine MissleBehaviour::Fly(Vec3 target) {
    const Vec3 climbPoint = target + _flyPositionOffset;
    while (!IsAt(Position(), climbPoint)) {
        co_await NextFrame();
        StepToward(climbPoint);
    }
    co_await Delay(_flyTime);
    // The blast may be centred a little short of the target: with a distance of 0.5, up to half a
    // unit away.
    while (Distance(Position(), target) > _allowedDestroyDistance) {
        co_await NextFrame();
        StepToward(target);
    }
    DestroyMissle();
}

// The turn is only for show: the course is straight whichever way it faces.
void MissleBehaviour::StepToward(Vec3 point) {
    const Quat facing = LookRotation(point - Position(), Self().Up());
    Self().SetRotation(RotateToward(Rotation(), facing, _flyRotationSpeed * DeltaTime()));
    Self().SetPosition(MoveToward(Position(), point, _flySpeed * DeltaTime()));
}

void MissleBehaviour::DestroyMissle() {
    Instantiate(_explosionPrefab, Position());
    // Sound errors are caught inside, because the damage and the removal below must still happen.
    PlayExplosionSound();
    DamageAll(GetPhysics().OverlapSphere(Position(), _castRadius, _playerLayer), _damage, Position());
    if (PlayerCameraHandler::Instance) PlayerCameraHandler::Instance->TriggerScreenShake();
    Self().Destroy();
}

void MissleBehaviour::PlayExplosionSound() {
    try {
        SoundService::PlayAny(_soundsExplosive);
    } catch (const std::exception&) {
        Log::Debug("Missle sound error");
    }
}

}  // namespace flushpoint
