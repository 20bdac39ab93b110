/*
 * Takes one grenade from arming to explosion: Initialize sets the target and damage and starts
 * Throw, which awaits the pin, the handle, the pause and the flight in turn. The stages share one
 * token and return quietly when it is cancelled, so Throw checks it again before it shows the
 * sight and before it explodes. Pin and handle are bodies of their own that come loose on the way
 * and are destroyed together with the grenade.
 */
#include "game/level/bosses/ter/TerGrenadeBehaviour.h"

#include "engine/physics/RigidBody.h"
#include "game/common/LevelScaling.h"
#include "game/common/Targets.h"
#include "game/level/camera/PlayerCameraHandler.h"
#include "game/services/progression/PlayerStatsHandler.h"

namespace flushpoint {

namespace {

/// Lets a part fly off. The push and the spin are in its own axes.
void Release(RigidBody& part, Vec3 push, Vec3 spin) {
    // Has to come first, since a kinematic body does not respond to impulses.
    part.SetKinematic(false);
    part.AddImpulse(part.Rotation() * push);
    part.AddTorqueImpulse(part.Rotation() * spin);
    // Without a parent the part no longer follows the grenade when that flies off.
    part.Self().SetParent({});
}

}  // namespace

REGISTER_COMPONENT(TerGrenadeBehaviour);

void TerGrenadeBehaviour::Describe(Type<TerGrenadeBehaviour>& type) {
    type.Field("_grenade", &TerGrenadeBehaviour::_grenade);
    type.Field("_handle", &TerGrenadeBehaviour::_handle);
    type.Field("_pin", &TerGrenadeBehaviour::_pin);
    type.Field("_grenadeDelay", &TerGrenadeBehaviour::_grenadeDelay);
    type.Field("_pinMovePosition", &TerGrenadeBehaviour::_pinMovePosition);
    type.Field("_pinThrowDirection", &TerGrenadeBehaviour::_pinThrowDirection);
    type.Field("_pinTorqueDirection", &TerGrenadeBehaviour::_pinTorqueDirection);
    type.Field("_pinTorqueForce", &TerGrenadeBehaviour::_pinTorqueForce);
    type.Field("_pinThrowForce", &TerGrenadeBehaviour::_pinThrowForce);
    type.Field("_pinMoveSpeed", &TerGrenadeBehaviour::_pinMoveSpeed);
    type.Field("_handleThrowDelay", &TerGrenadeBehaviour::_handleThrowDelay);
    type.Field("_handleRotation", &TerGrenadeBehaviour::_handleRotation);
    type.Field("_handleRotationSpeed", &TerGrenadeBehaviour::_handleRotationSpeed);
    type.Field("_handleTorqueDirection", &TerGrenadeBehaviour::_handleTorqueDirection);
    type.Field("_handleTorqueForce", &TerGrenadeBehaviour::_handleTorqueForce);
    type.Field("_handleThrowDirection", &TerGrenadeBehaviour::_handleThrowDirection);
    type.Field("_handleThrowForce", &TerGrenadeBehaviour::_handleThrowForce);
    type.Field("_throwDelay", &TerGrenadeBehaviour::_throwDelay);
    type.Field("_flyTime", &TerGrenadeBehaviour::_flyTime).Above(0);
    type.Field("_height", &TerGrenadeBehaviour::_height);
    type.Field("_throwCurve", &TerGrenadeBehaviour::_throwCurve);
    type.Field("_throwTorqueForce", &TerGrenadeBehaviour::_throwTorqueForce);
    type.Field("_playerLayer", &TerGrenadeBehaviour::_playerLayer);
    type.Field("_castRadius", &TerGrenadeBehaviour::_castRadius);
    type.Field("_damage", &TerGrenadeBehaviour::_damage);
    type.Field("_damagePersentScale", &TerGrenadeBehaviour::_damagePersentScale);
    type.Field("_explosionPrefab", &TerGrenadeBehaviour::_explosionPrefab);
    type.Field("_explosionRotation", &TerGrenadeBehaviour::_explosionRotation);
    type.Field("_sightPrefab", &TerGrenadeBehaviour::_sightPrefab);
    type.Field("_sightOffset", &TerGrenadeBehaviour::_sightOffset);
}

void TerGrenadeBehaviour::Initialize(Vec3 target) {
    _throwPosition = target;
    // Scales the field in place, so a second call on the same grenade would scale the scaled value
    // again.
    _damage = ScaleByLevel(_damage, _damagePersentScale, PlayerStatsHandler::Instance->GetLevel());
    Throw(_throwCancellationTokenSource.Token());
}

Routine TerGrenadeBehaviour::Throw(CancellationToken token) {
    // Not tied to the token: a cancel during this delay shows only in the stages after it.
    co_await Delay(_grenadeDelay);
    co_await PullPin(token);
    co_await WaitSteps(_handleThrowDelay, token);
    co_await FlipHandle(token);
    if (token.IsCancelled()) co_return;
    // The landing spot is marked once the handle is off, which leaves the hero the throw delay and
    // the flight time to get away.
    Instantiate(_sightPrefab, _throwPosition + _sightOffset);
    co_await WaitSteps(_throwDelay, token);
    co_await Fly(token);
    if (!token.IsCancelled()) Explode();
}

Routine TerGrenadeBehaviour::PullPin(CancellationToken token) {
    Object& pin = _pin->Self();
    // MoveToward stops on the goal instead of passing it, so the loop ends as long as the speed is
    // above 0.
    while (!IsAt(pin.LocalPosition(), _pinMovePosition)) {
        if (!co_await NextFrame(token)) co_return;
        pin.SetLocalPosition(MoveToward(pin.LocalPosition(), _pinMovePosition, _pinMoveSpeed * Time::kPhysicsStep));
    }
    Release(*_pin, _pinThrowDirection * _pinThrowForce, _pinTorqueDirection * _pinTorqueForce);
}

Routine TerGrenadeBehaviour::FlipHandle(CancellationToken token) {
    // Taken once, before the loop: worked out from the current rotation each frame, the goal would
    // turn along with the handle and never be reached.
    const Quat open = _handle->Rotation() * Euler(_handleRotation);
    while (!IsSameRotation(_handle->Rotation(), open)) {
        if (!co_await NextFrame(token)) co_return;
        _handle->Self().SetRotation(RotateToward(_handle->Rotation(), open, _handleRotationSpeed * Time::kPhysicsStep));
    }
    Release(*_handle, _handleThrowDirection * _handleThrowForce, _handleTorqueDirection * _handleTorqueForce);
}

Routine TerGrenadeBehaviour::Fly(CancellationToken token) {
    // Keeps a cancelled throw from still getting the spin below.
    if (token.IsCancelled()) co_return;
    // Unlike the torque in Release, this one is not turned by the body's rotation, so the spin is
    // about the world's x axis.
    _grenade->AddTorqueImpulse(kRight * _throwTorqueForce);
    const Vec3 start = Position();
    for (float time = 0; time < _flyTime;) {
        if (!co_await NextFrame(token)) co_return;
        time += Time::kPhysicsStep;
        // Time is advanced before this line, so the last pass may overshoot _flyTime; the clamp
        // makes it end at exactly 1.
        const float progress = Clamp01(time / _flyTime);
        // A straight line with the curve's height on top: halfway, a curve value of 1 and a height
        // of 4 put the grenade 4 above the line. The curve has to end at 0 for the grenade to land
        // on the target.
        Self().SetPosition(Lerp(start, _throwPosition, progress) + kUp * _throwCurve.Evaluate(progress) * _height);
    }
}

Routine TerGrenadeBehaviour::WaitSteps(float seconds, CancellationToken token) {
    // Counts one physics step per frame and not the frame's real time: with a step of 0.02, one
    // second means about 50 frames, whatever their length.
    for (float time = 0; time < seconds; time += Time::kPhysicsStep) {
        if (!co_await NextFrame(token)) co_return;
    }
}

void TerGrenadeBehaviour::Explode() {
    // Damage and effects read this object's position, so they come before it is destroyed.
    CastDamageSphere();
    if (PlayerCameraHandler::Instance) PlayerCameraHandler::Instance->TriggerScreenShake();
    Instantiate(_explosionPrefab, Position(), Euler(_explosionRotation));
    // The loose parts have no parent any more and would stay behind if only the grenade were
    // destroyed.
    for (Object* part : {&_pin->Self(), &_handle->Self(), &Self()}) part->Destroy();
}

void TerGrenadeBehaviour::CastDamageSphere() {
    const std::vector<Collider*> caught = GetPhysics().OverlapSphere(Position(), _castRadius, _playerLayer);
    // Passes on a single collider, so a hero with several of them inside the sphere is not hurt
    // once for each.
    if (!caught.empty()) DamageAll({caught.front()}, _damage, Position());
}

}  // namespace flushpoint
