/*
 * Chooses and starts the scientist's attacks one at a time. The fight's start and the boss's death
 * switch `_active`, and `_ready` is cleared when an attack starts. The attack has to call
 * `SetReady` when it ends, or no further one is drawn.
 */
#include "game/level/bosses/scientist/ScientistAttackHandler.h"

#include "game/level/bosses/scientist/ScientistShockwaveHandler.h"
#include "game/level/bosses/scientist/ScientistsRedLaserAttackHandler.h"
#include "game/level/bosses/scientist/ScientistsYellowLaserAttackHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(ScientistAttackHandler);

void ScientistAttackHandler::Describe(Type<ScientistAttackHandler>& type) {
    type.Field("_timeBetweenAttacks", &ScientistAttackHandler::_timeBetweenAttacks).Above(0);
    type.Field("_combatHandler", &ScientistAttackHandler::_combatHandler);
    type.Field("_redLaser", &ScientistAttackHandler::_redLaser);
    type.Field("_yellowLaser", &ScientistAttackHandler::_yellowLaser);
    type.Field("_shockwave", &ScientistAttackHandler::_shockwave);
    type.Method("SetReady", &ScientistAttackHandler::SetReady);
}

ScientistAttackHandler::Attack ScientistAttackHandler::AttackFor(int draw) {
    // A draw of 20 gives the red laser, 50 the yellow one and 80 the shockwave.
    if (draw < 33) return Attack::RedLaser;
    return draw > 33 && draw < 66 ? Attack::YellowLaser : Attack::Shockwave;
}

void ScientistAttackHandler::WhenStarted() {
    _combatHandler->OnDeath.Attach(this, [this] { _active = false; });
    _combatHandler->OnFightStarted.AttachOnce(this, [this] { _active = true; });
}

void ScientistAttackHandler::EachFrame() {
    // The timer is ticked only when both flags are set, so the pause is counted from the end of an
    // attack and not from its start. The first attack waits it out too.
    if (!_active || !_ready || !_timer.Tick(DeltaTime(), _timeBetweenAttacks)) return;
    _ready = false;
    switch (AttackFor(Truncate(GetRandom().Value() * 100))) {
        case Attack::RedLaser: return _redLaser->StartLaserAttack();
        case Attack::YellowLaser: return _yellowLaser->StartLaserAttack();
        case Attack::Shockwave: return _shockwave->StartShockwaveAttack();
    }
}

}  // namespace flushpoint
