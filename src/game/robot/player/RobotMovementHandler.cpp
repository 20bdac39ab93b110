/*
 * Moves the robot in two steps a frame: first by the joystick along its own axes, then by the
 * vertical speed in _velocity. FallOrJump, ActivateJetpack and Steer all write that speed, and
 * gravity works on it only while the jetpack is off. RunJetpack burns or refills the fuel between
 * the two moves. A dead robot skips the whole frame, so it neither falls nor burns fuel.
 */
#include "game/robot/player/RobotMovementHandler.h"

#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/common/HealthHandler.h"

namespace flushpoint {

namespace {

constexpr Color kSwitchedOnTint{Vec3(100 / 255.0f)};

}  // namespace

REGISTER_COMPONENT(RobotMovementHandler);

void RobotMovementHandler::Describe(Type<RobotMovementHandler>& type) {
    type.Field("_characterController", &RobotMovementHandler::_characterController);
    type.Field("_joystick", &RobotMovementHandler::_joystick);
    type.Field("_speed", &RobotMovementHandler::_speed);
    type.Field("_jumpHeight", &RobotMovementHandler::_jumpHeight);
    type.Field("_groundCheck", &RobotMovementHandler::_groundCheck);
    type.Field("_groundDistance", &RobotMovementHandler::_groundDistance);
    type.Field("_groundMask", &RobotMovementHandler::_groundMask);
    type.Field("_jetpackForce", &RobotMovementHandler::_jetpackForce);
    type.Field("_jetpackFuelMax", &RobotMovementHandler::_jetpackFuelMax);
    type.Field("_jetpackFuelConsumptionRate", &RobotMovementHandler::_jetpackFuelConsumptionRate);
    type.Field("_jetpackButtons", &RobotMovementHandler::_jetpackButtons);
    type.Field("_jetpackImage", &RobotMovementHandler::_jetpackImage);
    type.Field("_health", &RobotMovementHandler::_health);
    type.Field("_flameFly", &RobotMovementHandler::_flameFly);
}

void RobotMovementHandler::EachFrame() {
    if (_health->IsDead()) return;
    _isGrounded = !GetPhysics().OverlapSphere(_groundCheck->Position(), _groundDistance, _groundMask).empty();

    const float moveX = _joystick->Direction().x;
    const float moveZ = _joystick->Direction().y;
    _characterController->Move((Self().Right() * moveX + Self().Forward() * moveZ) * _speed * DeltaTime());
    FallOrJump();
    // There is no test for the ground here, so steering through the air can raise true as well.
    Walk.Raise(Flat(_characterController->Velocity()) != kZero);

    RunJetpack();
    _characterController->Move(_velocity * DeltaTime());
}

void RobotMovementHandler::FallOrJump() {
    // A steady push keeps the feet on the ground down kerbs and slopes.
    if (_isGrounded && !_isJetpackActive) _velocity.y = _gravity;

    if (_isGrounded && GetWorld().GetInput().WasButtonPressed("Jump")) {
        _velocity.y = _jumpHeight;
    } else if (!_isJetpackActive) {
        // On the ground the push is set afresh each frame, so only one frame of gravity is added
        // to it: at 0.02 seconds, -9.81 becomes about -10. In the air the speed builds up.
        _velocity.y += _gravity * DeltaTime();
    }
}

void RobotMovementHandler::RunJetpack() {
    const float burn = _jetpackFuelConsumptionRate * DeltaTime();
    if (!_isJetpackActive) {
        // Fuel returns on the ground only, at twice the rate of burning. With a rate of 10 and a
        // frame of 0.02 seconds, a flight burns 0.2 and a rest gains 0.4.
        if (_isGrounded && _jetpackFuel < _jetpackFuelMax) AddFuel(burn * 2);
    } else if (_jetpackFuel > 0) {
        AddFuel(-burn);
    } else {
        // The jetpack is on in this branch, so the toggle can only switch it off.
        ActivateJetpack();
    }
}

void RobotMovementHandler::AddFuel(float amount) {
    _jetpackFuel += amount;
    JetpackFuelChanged.Raise();
}

void RobotMovementHandler::ActivateJetpack() {
    _isJetpackActive = !_isJetpackActive && _jetpackFuel > 0;
    // Switching off leaves the vertical speed as it was, and gravity takes it from there.
    if (_isJetpackActive) _velocity.y = _jetpackForce;
    ShowJetpack();
    Fly.Raise(_isJetpackActive);
    FlyMoving.Raise(_isJetpackActive);
}

void RobotMovementHandler::Steer(float verticalSpeed) {
    if (!_isJetpackActive) return;
    // The exact comparison works because the speed was assigned from the same force. With a force
    // of 5, switching on already climbs at 5, so the first press of up gives 0 and hovers, the
    // next gives 5 again, and down then gives -5.
    const bool setsOff = _velocity.y != verticalSpeed;
    FlyMoving.Raise(setsOff);
    _velocity.y = setsOff ? verticalSpeed : 0;
}

void RobotMovementHandler::ShowJetpack() {
    for (const Ref<Object>& button : _jetpackButtons) button->SetActive(_isJetpackActive);
    for (const Ref<Object>& flame : _flameFly) flame->SetActive(_isJetpackActive);
    _jetpackImage->color = _isJetpackActive ? kSwitchedOnTint : Color{};
}

}  // namespace flushpoint
