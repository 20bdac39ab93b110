#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class NavMeshAgent;

/// Loads a robot part into the car: it drives up to the part, stops, turns on the spot, opens its door, draws the part
/// in shrinking and spinning, and closes the door behind it.
class RobotPartPickUpHandler : public Component {
public:
    static void Describe(Type<RobotPartPickUpHandler>& type);

    void PickUp(Ref<Object> part);
    bool IsActive() const { return _active; }

    /// The part is in and the door is shut.
    Event<> OnAnimationEnded;

private:
    void WhenStarted() override;
    void EachFrame() override;

    bool InPickupDistance() const;
    void MoveToPart();
    void Stop();
    bool RotatedToPart() const;
    void RotateToTargetRotation();
    bool DoorOpened() const;
    void RotateDoor(Quat target);
    bool PartPickedUp() const;
    void MovePart();
    bool DoorClosed() const;

    float _pickUpSpeed = 0;
    Ref<Object> _pickupPoint;
    float _pickupScaleSpeed = 0;
    float _doorYRotationAngle = 0;
    float _doorOpenSpeed = 0;
    Ref<Object> _door;
    Ref<NavMeshAgent> _agent;
    float _yAnglePickupOffset = 0;
    float _rotationSpeed = 0;
    float _distanceForPickup = 0;
    float _allowedPartPickupDistance = 0;
    float _partYRotationPerSecond = 0;
    Prefab<> _pickupParticle;

    bool _active = false;
    Ref<Object> _part;
    bool _rotationGathered = false;
    bool _particleWasPlayed = false;
    Quat _targetRotation = kNoRotation;
    Quat _doorStartRotation = kNoRotation;
    Quat _targetDoorRotation = kNoRotation;
    bool _doorOpened = false;
};

}  // namespace flushpoint
