/*
 * Runs a harmful area through two phases, chosen anew each frame by comparing the time lived with
 * the lifetime from `Begin`. Without that call the lifetime is zero and the pool fades at once.
 */
#include "game/common/PoisonPool.h"

#include "engine/effects/ParticleSystem.h"
#include "game/common/Targets.h"

namespace flushpoint {

void PoisonPool::Describe(Type<PoisonPool>& type) {
    type.Field("_boxCast", &PoisonPool::_boxCast);
    type.Field("_castLayer", &PoisonPool::_castLayer);
    type.Field("_timeBetweenDamage", &PoisonPool::_timeBetweenDamage).Above(0);
    type.Field("_destroyTimeDelay", &PoisonPool::_destroyTimeDelay);
    type.Field("_particle", &PoisonPool::_particle);
}

void PoisonPool::Begin(int damage, float lifeTime, Ref<HealthHandler> victim) {
    _damage = damage;
    _lifeTime = lifeTime;
    _victim = victim;
}

void PoisonPool::WhenStarted() { _particle->Play(); }

void PoisonPool::EachFrame() { _lifeTime > _lifeTimer ? Poison() : Fade(); }

void PoisonPool::Poison() {
    // Counted before the overlap test, so an empty pool ages too.
    _lifeTimer += DeltaTime();
    if (OverlapBoxOf(*_boxCast, _castLayer).empty()) return;
    if (_damageTimer.Tick(DeltaTime(), _timeBetweenDamage) && _victim) _victim->ApplyDamage(_damage, *this);
}

void PoisonPool::Fade() {
    _particle->Stop();
    // With a delay of 1 and frames of 0.5, the third fading frame destroys it.
    if (_destroyTimer.Tick(DeltaTime(), _destroyTimeDelay)) Self().Destroy();
}

}  // namespace flushpoint
