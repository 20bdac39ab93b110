#pragma once

#include "game/level/bosses/SurvivalBoss.h"
#include "game/level/bosses/glitch/GlitchRoutes.h"

namespace flushpoint {

class BoxCollider;
class LineRenderer;
class NavMeshAgent;
class ParticleSystem;

/// Sends out a glitch that kills at a touch: by turns along a line drawn round the hero, and as a spreading wave.
class GlitchCombatHandler : public SurvivalBoss {
public:
    static void Describe(Type<GlitchCombatHandler>& type);

    bool IsAttacking() const override { return _attacking; }

private:
    void WhenStarted() override;
    void OnTargetReachedHandler() override;
    void HandleAttack() override;
    void DeathHandler() override;
    Routine ResetCameraAfterTime(float delay);

    Routine Attack(CancellationToken token) override;
    GlitchRoute GenerateRoute();
    void ClearLine();
    Routine DrawCatmullRomPath(GlitchRoute route, float duration, CancellationToken token);
    Routine MoveAlongCatmullRomSpline(GlitchRoute points, float duration, CancellationToken token);
    void CastGlitch();

    Routine ElectricWaveAttack(CancellationToken token);
    Routine Approach(Vec3 mark, CancellationToken token);
    Routine ReleaseWave(CancellationToken token);
    Routine ReturnToIdlePosition();
    bool IsGlitchAt(Vec3 point) const;
    void StepGlitchToward(Vec3 point);

    Ref<Object> _glitch;
    Ref<LineRenderer> _pathLine;
    /// Given from the boss; a point of the world once it has started.
    Vec3 _idlePosition{0};
    /// In tens of metres a second.
    float _glitchMoveSpeed = 0;
    Ref<BoxCollider> _glitchCast;
    LayerMask _castLayer;
    float _allowedStopDistance = 0;
    float _randomRoutePointOffset = 0;
    float _yPointPosition = 0;
    int _minPointCount = 0;
    int _maxPointCount = 0;
    Ref<NavMeshAgent> _agent;
    Ref<Object> _trail;
    /// Its first two children are particle systems too.
    Prefab<ParticleSystem> _waveEffect;
    Prefab<> _warningEffectPrefab;
    float _waveRadius = 10;
    float _waveExpandSpeed = 0.1f;
    bool _attacking = false;
    /// Which attack comes next.
    bool _waveAttacking = false;
};

}  // namespace flushpoint
