#include "game/open_world/car/CarGunShootHandler.h"

#include "engine/audio/Audio.h"
#include "engine/effects/Gizmos.h"
#include "engine/physics/Physics.h"
#include "game/common/HealthHandler.h"
#include "game/open_world/car/CarGunLaserHandler.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

REGISTER_COMPONENT(CarGunShootHandler);

void CarGunShootHandler::Describe(Type<CarGunShootHandler>& type) {
    type.Field("_laser", &CarGunShootHandler::_laser);
    type.Field("_enemyLayerMask", &CarGunShootHandler::_enemyLayerMask);
    type.Field("_obstacleLayerMask", &CarGunShootHandler::_obstacleLayerMask);
    type.Field("_castStart", &CarGunShootHandler::_castStart);
    type.Field("_castDistance", &CarGunShootHandler::_castDistance);
    type.Field("_damageDelay", &CarGunShootHandler::_damageDelay).Above(0);
    type.Field("_damage", &CarGunShootHandler::_damage);
    type.Field("_loopSound", &CarGunShootHandler::_loopSound);
}

void CarGunShootHandler::EachFrame() {
    HandleSound();
    const Vec3 from = _castStart->Position();
    const Vec3 way = _castStart->Forward();
    const std::vector<RayHit> walls = GetPhysics().RaycastAll(from, way, _castDistance, _obstacleLayerMask);
    const float length = walls.empty() ? _castDistance : walls.front().distance;
    const std::vector<RayHit> enemies = GetPhysics().RaycastAll(from, way, length, _enemyLayerMask);
    if (enemies.empty()) {
        _laser->SetActiveLaser(false);
        _enemyHitted = false;
        return;
    }
    const RayHit& hit = enemies.front();
    _hitPosition = hit.point;
    // Something on the enemy layers without health takes no harm, and the beam passes it by.
    const Ref<HealthHandler> health = hit.collider->Self().Get<HealthHandler>();
    if (!health || health->IsDead()) {
        _enemyHitted = false;
        return;
    }
    _laser->SetActiveLaser(true);
    _enemyHitted = true;
    // Only the time on a live enemy counts toward a tick, and what is left over after one counts toward the next,
    // so the beam bites as often in a second at any frame rate.
    for (int due = _damageTimer.Tick(DeltaTime(), _damageDelay); due > 0 && !health->IsDead(); --due)
        health->ApplyDamage(_damage, *this);
}

void CarGunShootHandler::HandleSound() {
    if (_enemyHitted) {
        if (!_loopSoundSource || !_loopSoundSource->IsPlaying())
            _loopSoundSource = SoundService::GetAudio(SoundService::PlaySound(_loopSound));
    } else if (_loopSoundSource) {
        _loopSoundSource->Stop();
        _loopSoundSource = {};
    }
}

void CarGunShootHandler::DrawGizmos(Gizmos& gizmos) const {
    const Vec3 from = _castStart->Position();
    gizmos.Line(from, from + _castStart->Forward() * _castDistance, {.rgb = {1, 0.2f, 0.2f}});
}

}  // namespace flushpoint
