/*
 * Splits the stomp between code and clip: StartShockwaveAttack only sets the trigger and plays the
 * sound, and the rest waits until the clip calls SpawnShockwave and AttackEnd by the names given
 * in Describe. The hit is tested once, in the same call that makes the wave appear, so a hero who
 * has left the radius by then takes nothing.
 */
#include "game/level/bosses/scientist/ScientistShockwaveHandler.h"

#include "engine/animation/Animator.h"
#include "engine/effects/Camera.h"
#include "engine/physics/Physics.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

namespace {

constexpr float kStompVolume = 4;

}  // namespace

REGISTER_COMPONENT(ScientistShockwaveHandler);

void ScientistShockwaveHandler::Describe(Type<ScientistShockwaveHandler>& type) {
    type.Field("_attackHandler", &ScientistShockwaveHandler::_attackHandler);
    type.Field("_damageMultiplier", &ScientistShockwaveHandler::_damageMultiplier);
    type.Field("_distanceToDamage", &ScientistShockwaveHandler::_distanceToDamage);
    type.Field("_playerMask", &ScientistShockwaveHandler::_playerMask);
    type.Field("_combatHandler", &ScientistShockwaveHandler::_combatHandler);
    type.Field("_shockwaveSpawnPoint", &ScientistShockwaveHandler::_shockwaveSpawnPoint);
    type.Field("_animator", &ScientistShockwaveHandler::_animator);
    type.Parameter("_strikeTrigger", &ScientistShockwaveHandler::_strikeTrigger, &ScientistShockwaveHandler::_animator);
    type.Field("_shockwavePrefab", &ScientistShockwaveHandler::_shockwavePrefab);
    type.Method("SpawnShockwave", &ScientistShockwaveHandler::SpawnShockwave);
    type.Method("AttackEnd", &ScientistShockwaveHandler::AttackEnd);
    // The boss picks no next attack until the stomp's clip ends it.
    type.AwaitsEvent("AttackEnd", "_animator", &ScientistShockwaveHandler::_animator);
    type.Field("_stompSound", &ScientistShockwaveHandler::_stompSound);
}

void ScientistShockwaveHandler::StartShockwaveAttack() {
    _animator->SetTrigger(_strikeTrigger);
    SoundService::PlaySound(_stompSound, kStompVolume);
}

void ScientistShockwaveHandler::SpawnShockwave() {
    const Ref<Object> effect = Instantiate(_shockwavePrefab, _shockwaveSpawnPoint->Position());
    // The effect faces the camera but keeps its own up axis; with no main camera it stays as it
    // was spawned.
    if (const Ref<Camera> camera = Camera::Main(GetWorld())) effect->LookAt(camera->Position(), effect->Up());
    // The radius is measured from this object and not from the effect's spawn point, so moving
    // that point changes only what is seen.
    if (GetPhysics().OverlapSphere(Position(), _distanceToDamage, _playerMask).empty()) return;
    // A multiplier of 3 and a boss damage of 10 give 30.
    _player->HandleDamage(_damageMultiplier * _combatHandler->GetDamage(), *this);
}

}  // namespace flushpoint
