#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class Camera;
class EnemyCombatHandler;
class PlayerBossCombatHandler;
class PlayerCombatHandler;
class PlayerVisualsLoader;
class Renderer;
class RouteMovementHandler;

/// The camera of route and boss levels: it follows the hero, keeps the opponent in view and closes in on a melee.
class PlayerCameraHandler : public Component {
public:
    static void Describe(Type<PlayerCameraHandler>& type);
    static inline Ref<PlayerCameraHandler> Instance;

    void ShakeScreen(float intensity, float duration);
    void TriggerScreenShake() { ShakeScreen(_shakeIntensity, _shakeDuration); }
    /// Pulls back to twice the arena's offset until it is reset. It keeps following the hero, not the point.
    void SetCameraTarget(Vec3 /*newTarget*/) { _isTargetPlayer = true; }
    void ResetCameraTarget() { _isTargetPlayer = false; }

private:
    void WhenCreated() override;
    void EachFrame() override;
    void Initialize();
    Vec3 BehindHero(Vec3 offset) const;
    void Follow(Vec3 target);
    void Turn(const Component* opponent, float degreesPerSecond);
    float FightFov(const EnemyCombatHandler& enemy);
    Routine MeasureBounds(Ref<Renderer> enemyMesh);
    Routine Shake(float intensity, float duration);

    Ref<PlayerVisualsLoader> _visualsLoader;
    Ref<Object> _player;
    Ref<Camera> _camera;
    Ref<RouteMovementHandler> _movementHandler;
    Ref<PlayerCombatHandler> _combatHandler;
    Ref<PlayerBossCombatHandler> _bossCombatHandler;
    float _smoothMoveSpeed = 0;
    float _smoothRotationSpeed = 0;
    float _smoothRotationSpeedBossFight = 0;
    float _smoothFovSpeed = 0;
    float _minFov = 0;
    float _maxFov = 0;
    /// On a route the camera keeps its own x and y, so any x or y here makes it drift without end.
    Vec3 _offsetPosition{0};
    Vec3 _bossFightOffsetPosition{0};
    float _afterFightZoomDelay = 0;
    float _maxFovBoundClamp = 0;
    float _fightCameraFovMultiplier = 0;
    float _calculateBoundsDelay = 0;
    float _calculateFovDelay = 0.3f;
    float _shakeIntensity = 0.1f;
    float _shakeDuration = 0.25f;

    Routine _shakeCoroutine;
    bool _isTargetPlayer = false;
    Ref<Renderer> _playerMesh;
    bool _afterFight = false;
    bool _inFight = false;
    Bounds _lastBounds;
    bool _boundsCalculated = false;
    bool _fovCalculated = false;
    float _lastFov = 0;
    float _calculateFovDelayTimer = 0;
    bool _initialized = false;
};

}  // namespace flushpoint
