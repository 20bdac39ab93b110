/*
 * Each physics step reads the joystick, turns it by the hero's rotation and sets the body's
 * velocity, or zero while SetMoving has it switched off.
 */
#include "game/level/hero/PlayerBossFightMovementHandler.h"

#include "engine/physics/RigidBody.h"
#include "game/level/input/InputHandler.h"
#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

namespace {

constexpr float kDeadZone = 0.1f;

}  // namespace

REGISTER_COMPONENT(PlayerBossFightMovementHandler);

void PlayerBossFightMovementHandler::Describe(Type<PlayerBossFightMovementHandler>& type) {
    type.Field("_movingSpeed", &PlayerBossFightMovementHandler::_movingSpeed);
    type.Field("_rigidbody", &PlayerBossFightMovementHandler::_rigidbody);
    type.Field("_inputHandler", &PlayerBossFightMovementHandler::_inputHandler);
    type.Field("_minDistanceFromCenter", &PlayerBossFightMovementHandler::_minDistanceFromCenter);
}

void PlayerBossFightMovementHandler::WhenStarted() {
    // The buff is a fraction of the base speed: 200 with a buff of 0.25 gives 250.
    _calculatedSpeed = _movingSpeed + _movingSpeed * EquippedSkin().SpeedBuff;
}

void PlayerBossFightMovementHandler::EachPhysicsStep() {
    const Vec2 stick = _inputHandler->GetJoystickDirection();
    const float tilt = glm::length(stick);
    // Normalized, so half a tilt walks as fast as a full one.
    Vec3 direction = Normalized({stick.x, 0, stick.y});
    if (tilt > kDeadZone) _lastKnownDirection = direction;
    if (!_moving) return _rigidbody->SetVelocity(kZero);

    // With the stick at rest near the origin, the hero goes on in the last direction that left the
    // dead zone, or forward if none has yet.
    if (glm::length(Position()) < _minDistanceFromCenter && tilt < kDeadZone) direction = _lastKnownDirection;
    _isMoving = direction != kZero;
    _currentVelocity = Rotation() * direction * _calculatedSpeed * DeltaTime();
    _rigidbody->SetVelocity(_currentVelocity);
}

}  // namespace flushpoint
