#pragma once

#include <vector>

#include "engine/content/Type.h"
#include "engine/core/Layers.h"

namespace flushpoint {

class CharacterController;
class HealthHandler;
class Image;
class Joystick;

/// Walks, jumps and flies the robot along its own axes. Turning it is the camera's business.
class RobotMovementHandler : public Component {
public:
    static void Describe(Type<RobotMovementHandler>& type);

    /// Switches the jetpack off, or on if there is fuel.
    void ActivateJetpack();
    // One press sets off that way, and the next one hovers.
    void JetpackUp() { Steer(_jetpackForce); }
    void JetpackDown() { Steer(-_jetpackForce); }

    bool JetpackActive() const { return _isJetpackActive; }
    float Speed() const { return _speed; }
    float JetpackFuelMax() const { return _jetpackFuelMax; }
    float JetpackFuel() const { return _jetpackFuel; }

    /// Raised every frame.
    Event<bool> Walk;
    Event<bool> Fly;
    /// True while climbing or descending, false while hovering.
    Event<bool> FlyMoving;
    Event<> JetpackFuelChanged;

private:
    static constexpr float _gravity = -9.81f;

    void WhenStarted() override { AddFuel(_jetpackFuelMax); }
    void EachFrame() override;
    void FallOrJump();
    void RunJetpack();
    void AddFuel(float amount);
    void Steer(float verticalSpeed);
    void ShowJetpack();

    Ref<CharacterController> _characterController;
    Ref<Joystick> _joystick;
    float _speed = 0;
    /// The upward speed that a jump starts with.
    float _jumpHeight = 0;
    Ref<Object> _groundCheck;
    float _groundDistance = 0;
    LayerMask _groundMask;
    float _jetpackForce = 0;
    float _jetpackFuelMax = 0;
    float _jetpackFuelConsumptionRate = 0;
    std::vector<Ref<Object>> _jetpackButtons;
    Ref<Image> _jetpackImage;
    Ref<HealthHandler> _health;
    std::vector<Ref<Object>> _flameFly;

    Vec3 _velocity{0};
    bool _isGrounded = false;
    float _jetpackFuel = 0;
    bool _isJetpackActive = false;
};

}  // namespace flushpoint
