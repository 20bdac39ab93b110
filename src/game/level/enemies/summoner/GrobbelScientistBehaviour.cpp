/*
 * Moves a summoner through its stages on the physics step. Approach brings it to its post and
 * calls the first wave when the hero is in range. After that it turns to the hero and calls
 * further waves on a timer, until the waves run out or the hero comes too close and Flee takes
 * over. _startPointAcquired and _escape are never cleared, so it does not go back to an earlier
 * stage.
 */
#include "game/level/enemies/summoner/GrobbelScientistBehaviour.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/common/Crowds.h"
#include "game/common/Motion.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

REGISTER_COMPONENT(GrobbelScientistBehaviour);

void GrobbelScientistBehaviour::Describe(Type<GrobbelScientistBehaviour>& type) {
    type.Field("_startPoint", &GrobbelScientistBehaviour::_startPoint);
    type.Field("_escapePoint", &GrobbelScientistBehaviour::_escapePoint);
    type.Field("_spawnPoint", &GrobbelScientistBehaviour::_spawnPoint);
    type.Field("_summonPrefab", &GrobbelScientistBehaviour::_summonPrefab);
    type.Field("_agent", &GrobbelScientistBehaviour::_agent);
    type.Field("_distanceToStop", &GrobbelScientistBehaviour::_distanceToStop);
    type.Field("_player", &GrobbelScientistBehaviour::_player);
    type.Field("_rotationToPlayerSpeed", &GrobbelScientistBehaviour::_rotationToPlayerSpeed);
    type.Field("_timeBetweenSpawn", &GrobbelScientistBehaviour::_timeBetweenSpawn).Above(0);
    type.Field("_spawnAmount", &GrobbelScientistBehaviour::_spawnAmount)
        .Between(0, kMostInAGroup)
        .Starts(kMostInAScene);
    type.Field("_summonPerSpawn", &GrobbelScientistBehaviour::_summonPerSpawn).Between(0, kMostInAGroup);
    type.Field("_attackDistance", &GrobbelScientistBehaviour::_attackDistance);
    type.Field("_escapeDistance", &GrobbelScientistBehaviour::_escapeDistance);
    type.Field("_summonSound", &GrobbelScientistBehaviour::_summonSound);
}

void GrobbelScientistBehaviour::EachPhysicsStep() {
    if (!_startPointAcquired) return Approach();
    // Tested before the timer, so a wave that falls due is not called while the hero is too close.
    if (_spawnedAmount >= _spawnAmount || IsWithin(_escapeDistance, _player->Self())) return Flee();
    // A flight once begun is not taken back: if the hero drops behind, neither turning nor
    // summoning resumes.
    if (_escape) return;
    TurnToPlayer();
    if (_spawnTimerTime.Tick(DeltaTime(), _timeBetweenSpawn)) Summon();
}

void GrobbelScientistBehaviour::Approach() {
    const bool atPost = IsWithin(_distanceToStop, *_startPoint);
    if (atPost) TurnToPlayer();
    // Both conditions must hold in the same step. At its post with the hero still far off, it
    // turns to the hero and waits.
    if (!atPost || !IsWithin(_attackDistance, _player->Self())) return HeadFor(*_startPoint);
    _startPointAcquired = true;
    // The first wave comes at once and counts towards the total. With _spawnAmount 3 and 5 seconds
    // between waves, the others follow after about 5 and 10 seconds.
    Summon();
}

void GrobbelScientistBehaviour::Summon() {
    OnSpawn.Raise();
    SoundService::PlaySound(_summonSound);
    // Counts waves, not enemies: 3 waves of 4 make 12 enemies but a count of 3.
    ++_spawnedAmount;
    for (int summoned = 0; summoned < _summonPerSpawn; ++summoned)
        Instantiate(_summonPrefab, _spawnPoint->Position())->Initialize(*_player);
}

void GrobbelScientistBehaviour::Flee() {
    _escape = true;
    HeadFor(*_escapePoint);
    if (IsWithin(_distanceToStop, *_escapePoint)) Self().Destroy();
}

void GrobbelScientistBehaviour::HeadFor(const Object& point) {
    _agent->SetStopped(false);
    _agent->SetDestination(point.Position());
}

void GrobbelScientistBehaviour::TurnToPlayer() {
    TurnToward(Self(), _player->Position(), _rotationToPlayerSpeed * DeltaTime());
}

}  // namespace flushpoint
