#pragma once

#include "engine/content/Type.h"
#include "engine/math/Curve.h"

namespace flushpoint {

class RigidBody;

/// A grenade that sheds its pin and lever, marks its target, flies there and explodes.
/// After the first wait it advances by one physics step's time each frame, so it is tuned for 60 frames a second.
class TerGrenadeBehaviour : public Component {
public:
    static void Describe(Type<TerGrenadeBehaviour>& type);

    void Initialize(Vec3 target);
    void CancelThrow() { _throwCancellationTokenSource.Cancel(); }

private:
    void WhenDisabled() override { CancelThrow(); }
    Routine Throw(CancellationToken token);
    Routine PullPin(CancellationToken token);
    Routine FlipHandle(CancellationToken token);
    Routine Fly(CancellationToken token);
    Routine WaitSteps(float seconds, CancellationToken token);
    void Explode();
    void CastDamageSphere();

    Ref<RigidBody> _grenade;
    Ref<RigidBody> _handle;
    Ref<RigidBody> _pin;
    float _grenadeDelay = 0;
    Vec3 _pinMovePosition{0};
    Vec3 _pinThrowDirection{0};
    Vec3 _pinTorqueDirection{0};
    float _pinTorqueForce = 0;
    float _pinThrowForce = 0;
    float _pinMoveSpeed = 0;
    float _handleThrowDelay = 0;
    Vec3 _handleRotation{0};
    float _handleRotationSpeed = 0;
    Vec3 _handleTorqueDirection{0};
    float _handleTorqueForce = 0;
    Vec3 _handleThrowDirection{0};
    float _handleThrowForce = 0;
    float _throwDelay = 0;
    float _flyTime = 0;
    float _height = 0;
    Curve _throwCurve;
    float _throwTorqueForce = 0;
    LayerMask _playerLayer;
    float _castRadius = 0;
    int _damage = 0;
    float _damagePersentScale = 0;
    Prefab<> _explosionPrefab;
    Vec3 _explosionRotation{0};
    Prefab<> _sightPrefab;
    Vec3 _sightOffset{0};

    Vec3 _throwPosition{0};
    CancellationSource _throwCancellationTokenSource;
};

}  // namespace flushpoint
