/*
 * Each frame places, turns and zooms the camera in one of three ways: pulled far back behind the
 * hero while a camera target is set, closer behind the hero in a boss fight, or keeping pace with
 * the hero along z on a route. EachFrame picks the place and the opponent, Follow and Turn ease
 * towards them, and FightFov derives the zoom from bounds that MeasureBounds fills in after a
 * delay. EachFrame does nothing until the visuals-spawned event has run Initialize.
 */
#include "game/level/camera/PlayerCameraHandler.h"

#include "engine/effects/Camera.h"
#include "game/level/bosses/BossCombatHandler.h"
#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/level/hero/PlayerBossCombatHandler.h"
#include "game/level/hero/PlayerCombatHandler.h"
#include "game/level/hero/RouteMovementHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(PlayerCameraHandler);

void PlayerCameraHandler::Describe(Type<PlayerCameraHandler>& type) {
    type.Field("_visualsLoader", &PlayerCameraHandler::_visualsLoader);
    type.Field("_player", &PlayerCameraHandler::_player);
    type.Field("_camera", &PlayerCameraHandler::_camera);
    type.Field("_movementHandler", &PlayerCameraHandler::_movementHandler);
    type.Field("_combatHandler", &PlayerCameraHandler::_combatHandler);
    type.Field("_bossCombatHandler", &PlayerCameraHandler::_bossCombatHandler);
    type.Field("_smoothMoveSpeed", &PlayerCameraHandler::_smoothMoveSpeed);
    type.Field("_smoothRotationSpeed", &PlayerCameraHandler::_smoothRotationSpeed);
    type.Field("_smoothRotationSpeedBossFight", &PlayerCameraHandler::_smoothRotationSpeedBossFight);
    type.Field("_smoothFovSpeed", &PlayerCameraHandler::_smoothFovSpeed);
    type.Field("_minFov", &PlayerCameraHandler::_minFov);
    type.Field("_maxFov", &PlayerCameraHandler::_maxFov);
    type.Field("_offsetPosition", &PlayerCameraHandler::_offsetPosition);
    type.Field("_bossFightOffsetPosition", &PlayerCameraHandler::_bossFightOffsetPosition);
    type.Field("_afterFightZoomDelay", &PlayerCameraHandler::_afterFightZoomDelay);
    type.Field("_maxFovBoundClamp", &PlayerCameraHandler::_maxFovBoundClamp);
    type.Field("_fightCameraFovMultiplier", &PlayerCameraHandler::_fightCameraFovMultiplier);
    type.Field("_calculateBoundsDelay", &PlayerCameraHandler::_calculateBoundsDelay);
    type.Field("_calculateFovDelay", &PlayerCameraHandler::_calculateFovDelay);
    type.Field("_shakeIntensity", &PlayerCameraHandler::_shakeIntensity);
    type.Field("_shakeDuration", &PlayerCameraHandler::_shakeDuration);
    type.Method("TriggerScreenShake", &PlayerCameraHandler::TriggerScreenShake);
}

void PlayerCameraHandler::WhenCreated() {
    // The hero's renderer is looked up among its children, so the lookup has to wait until the
    // visuals have spawned.
    _visualsLoader->OnVisualsSpawned.AttachOnce(this, &PlayerCameraHandler::Initialize);
    Instance = this;
}

void PlayerCameraHandler::Initialize() {
    _playerMesh = _player->GetInChildren<Renderer>();
    // Arriving at an enemy clears both flags, so the field of view and the bounds are worked out
    // again.
    _movementHandler->OnEnemyReached.Attach(this, [this] { _boundsCalculated = _fovCalculated = false; });
    _initialized = true;
}

void PlayerCameraHandler::EachFrame() {
    if (!_initialized) return;
    const BossCombatHandler* boss = _bossCombatHandler->GetBoss().Get();
    // This branch returns early, so the field of view and _inFight stay as they are until the
    // target is reset.
    if (_isTargetPlayer) {
        Follow(BehindHero(_bossFightOffsetPosition * 2.0f));
        return Turn(boss, _smoothRotationSpeedBossFight);
    }

    const EnemyCombatHandler* enemy = _combatHandler->GetCurrentEnemy().Get();
    if (boss) {
        Follow(BehindHero(_bossFightOffsetPosition));
        Turn(boss, _smoothRotationSpeedBossFight);
    } else {
        // Only z comes from the hero. With the camera at (3, 4, 0), the hero at z 20 and an offset
        // of (0, 0, -5), the target is (3, 4, 15).
        Follow(Vec3(Position().x, Position().y, _player->Position().z) + _offsetPosition);
        Turn(enemy, _smoothRotationSpeed);
    }
    // True only on the frame that finds the enemy gone after one that had it. Turn then holds the
    // rotation for _afterFightZoomDelay seconds.
    if (std::exchange(_inFight, enemy != nullptr) && !enemy) {
        _afterFight = true;
        CallAfter(_afterFightZoomDelay, [this] { _afterFight = false; });
    }
    // FightFov runs only while the hero stands still before a regular enemy, so its delay timer
    // does not advance on the move.
    _lastFov = _movementHandler->IsMoving() || !enemy ? _maxFov : FightFov(*enemy);
    _camera->fieldOfView = MoveToward(_camera->fieldOfView, _lastFov, _smoothFovSpeed * DeltaTime());
}

Vec3 PlayerCameraHandler::BehindHero(Vec3 offset) const {
    return _player->Position() + _player->Rotation() * (_offsetPosition + offset);
}

void PlayerCameraHandler::Follow(Vec3 target) {
    // The step is a share of the remaining gap, so the camera slows as it closes in: speed 5 and a
    // 0.02 second frame cover a tenth of it.
    Self().SetPosition(Lerp(Position(), target, _smoothMoveSpeed * DeltaTime()));
}

void PlayerCameraHandler::Turn(const Component* opponent, float degreesPerSecond) {
    if (_afterFight) return;
    // Aims halfway between the two: a hero at z 0 and an opponent at z 6 give z 3. A null opponent
    // leaves the hero as the point.
    const Vec3 point = opponent ? (_player->Position() + opponent->Position()) / 2.0f : _player->Position();
    Self().SetRotation(RotateToward(Rotation(), LookRotation(point - Position()), degreesPerSecond * DeltaTime()));
}

// Fixed once for each encounter, from the box that was measured in the one before.
float PlayerCameraHandler::FightFov(const EnemyCombatHandler& enemy) {
    if (!_fovCalculated && _calculateFovDelayTimer < _calculateFovDelay) {
        _calculateFovDelayTimer += DeltaTime();
        return _maxFov;
    }
    _calculateFovDelayTimer = 0;
    // The exchange yields the old flag, so the first pass goes on to compute and later ones return
    // what EachFrame stored.
    if (std::exchange(_fovCalculated, true)) return _lastFov;

    MeasureBounds(enemy.GetMeshProvider().GetMeshRenderer());
    const Vec3 sides = _lastBounds.Size();
    const float size = std::max({sides.x, sides.y, sides.z});
    if (size < _maxFovBoundClamp) return _minFov;
    const float distance = Distance(enemy.Position(), _player->Position());
    // A size of 2 at distance 4 with a multiplier of 1 gives 2 * atan(0.5), about 53 degrees.
    return glm::degrees(2 * std::atan2(size, distance * _fightCameraFovMultiplier));
}

Routine PlayerCameraHandler::MeasureBounds(Ref<Renderer> enemyMesh) {
    co_await Delay(_calculateBoundsDelay);
    // The enemy may have gone during the wait, so its renderer is checked after it, not before.
    if (_boundsCalculated || !enemyMesh) co_return;
    _lastBounds = _playerMesh->WorldBounds().Including(enemyMesh->WorldBounds());
    _boundsCalculated = true;
    Log::Debug("Bounds calculated");
}

void PlayerCameraHandler::ShakeScreen(float intensity, float duration) {
    _shakeCoroutine.Stop();
    _shakeCoroutine = Shake(intensity, duration);
}

Routine PlayerCameraHandler::Shake(float intensity, float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        // A duration of 0 or less gives no shake; 0.25 seconds at 0.02 a frame gives 13 offsets.
        const Vec3 offset = GetWorld().GetCosmeticRandom().InCube() * intensity;
        Self().SetPosition(Position() + offset);
        elapsed += DeltaTime();
        co_await NextFrame();
        // Taken off before the next offset is added, so the offsets do not pile up as the loop
        // runs.
        Self().SetPosition(Position() - offset);
    }
}

}  // namespace flushpoint
