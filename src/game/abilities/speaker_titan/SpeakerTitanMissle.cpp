/*
 * Flies a missile along a swerving path to a point fixed at launch, then damages the target and
 * explodes. Initialize must be called once, after the missile has been placed, because the flight
 * starts from where it stands. The flight lasts _flyTime whatever the distance, so a farther
 * target means a faster missile.
 */
#include "game/abilities/speaker_titan/SpeakerTitanMissle.h"

#include "game/common/HealthHandler.h"
#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

constexpr float kExplosionVolume = 0.1f;

REGISTER_COMPONENT(SpeakerTitanMissle);

void SpeakerTitanMissle::Describe(Type<SpeakerTitanMissle>& type) {
    type.Field("_flyVectorY", &SpeakerTitanMissle::_flyVectorY);
    type.Field("_flyVectorX", &SpeakerTitanMissle::_flyVectorX);
    type.Field("_flyVectorXMinus", &SpeakerTitanMissle::_flyVectorXMinus);
    type.Field("_flyVectorAmplitude", &SpeakerTitanMissle::_flyVectorAmplitude);
    // Fly divides by this, so zero is ruled out.
    type.Field("_flyTime", &SpeakerTitanMissle::_flyTime).Above(0);
    type.Field("_rotationSpeed", &SpeakerTitanMissle::_rotationSpeed);
    type.Field("_destroyParticle", &SpeakerTitanMissle::_destroyParticle);
    type.Field("_targetOffset", &SpeakerTitanMissle::_targetOffset);
    type.Field("_nullFlyPosition", &SpeakerTitanMissle::_nullFlyPosition);
    type.Field("_explosionSound", &SpeakerTitanMissle::_explosionSound);
}

void SpeakerTitanMissle::Initialize(Ref<EnemyCombatHandler> target, int damage) {
    _damage = damage;
    // Turns the configured offset into a point in the world: an offset of (0, 0, 20) and a launch
    // at (5, 3, 0) give (5, 3, 20). A second call would add the position again.
    _nullFlyPosition += Position();
    Fly(target);
}

Routine SpeakerTitanMissle::Fly(Ref<EnemyCombatHandler> target) {
    const Curve& sideways = GetRandom().Range(0, 2) == 0 ? _flyVectorX : _flyVectorXMinus;
    const Vec3 start = Position();
    // Read once, so the path does not bend after an enemy that walks on.
    const Vec3 end = target ? target->Position() + _targetOffset : _nullFlyPosition;
    for (float time = 0; time < _flyTime;) {
        co_await NextFrame();
        time += DeltaTime();
        // The last frame may run past the end: with a flight of 2 seconds, a time of 2.03 gives
        // 1.015, which is cut to 1.
        const float progress = Clamp01(time / _flyTime);
        const Vec3 swerve{sideways.Evaluate(progress), _flyVectorY.Evaluate(progress), 0};
        const Vec3 next = Lerp(start, end, progress) + _flyVectorAmplitude * swerve;
        // Must come before the move below, after which the difference would be zero and give no
        // direction.
        const Quat heading = LookRotation(next - Position(), Self().Up());
        Self().SetRotation(RotateToward(Rotation(), heading, _rotationSpeed * DeltaTime()));
        Self().SetPosition(next);
    }
    // The enemy may be gone by now, or there was none; the missile explodes all the same.
    if (target) target->GetHealthHandler().ApplyDamage(_damage, *this);
    Explode();
}

void SpeakerTitanMissle::Explode() {
    SoundService::PlaySound(_explosionSound, kExplosionVolume);
    Instantiate(_destroyParticle, Position());
    Self().Destroy();
}

}  // namespace flushpoint
