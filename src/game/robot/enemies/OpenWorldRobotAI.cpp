/*
 * A kick passes its damage to the health handler and starts a slide back, a pause and a slower
 * return. The health handler's death event leads to DeathHandler, which informs listeners, halts
 * movement and attacks, and later removes this component.
 */
#include "game/robot/enemies/OpenWorldRobotAI.h"

#include "game/common/Motion.h"
#include "game/robot/enemies/OpenWorldRobotFightHandler.h"
#include "game/robot/enemies/OpenWorldRobotMovementHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(OpenWorldRobotAI);

void OpenWorldRobotAI::Describe(Type<OpenWorldRobotAI>& type) {
    type.Field("_fightHandler", &OpenWorldRobotAI::_fightHandler);
    type.Field("_movementHandler", &OpenWorldRobotAI::_movementHandler);
    type.Field("_healthHandler", &OpenWorldRobotAI::_healthHandler);
    type.Field("_throwbackOffset", &OpenWorldRobotAI::_throwbackOffset);
    type.Field("_throwbackAnimationSpeed", &OpenWorldRobotAI::_throwbackAnimationSpeed);
    type.Field("_stunDelay", &OpenWorldRobotAI::_stunDelay);
}

void OpenWorldRobotAI::HandleDamage(int damage, DamageSource source) {
    _healthHandler->ApplyDamage(damage, source);
    // A kick during the slide still does damage but starts no second one, which would take a point
    // midway as its start and return the enemy there.
    if (!_punchThrowback) Throwback();
}

void OpenWorldRobotAI::DeathHandler() {
    // Both events go out before the flag is set, so a listener called from here still reads IsDead
    // as false.
    OnDeath.Raise();
    Death.Raise(Self());
    _movementHandler->Stop();
    _isDead = true;
    _fightHandler->SetAttacking(false);
    CallAfter(kCorpseSeconds, [this] { Remove(); });
}

Routine OpenWorldRobotAI::Throwback() {
    _punchThrowback = true;
    // A running agent would pull against the slide, which then might never arrive.
    _movementHandler->Stop();
    const Vec3 start = Position();
    co_await GlideTo(*this, start + Self().TransformVector(_throwbackOffset), _throwbackAnimationSpeed);
    co_await Delay(_stunDelay);
    // The way back runs at a quarter of the speed: thrown at 8, the enemy returns at 2.
    co_await GlideTo(*this, start, _throwbackAnimationSpeed * 0.25f);
    _punchThrowback = false;
}

}  // namespace flushpoint
