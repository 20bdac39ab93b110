/*
 * Carries out a pickup as a chain of steps that is walked from the top every frame: the first
 * unfinished step acts and returns, so the later ones wait. PickUp only stores the part and sets
 * the active flag; EachFrame then works through pairs of checks and actions until the door is
 * shut. Latches keep finished steps from starting over, and the last frame clears them for the
 * next part.
 */
#include "game/open_world/car/RobotPartPickUpHandler.h"

#include "engine/navigation/NavMeshAgent.h"

namespace flushpoint {

REGISTER_COMPONENT(RobotPartPickUpHandler);

void RobotPartPickUpHandler::Describe(Type<RobotPartPickUpHandler>& type) {
    type.Field("_pickUpSpeed", &RobotPartPickUpHandler::_pickUpSpeed);
    type.Field("_pickupPoint", &RobotPartPickUpHandler::_pickupPoint);
    type.Field("_pickupScaleSpeed", &RobotPartPickUpHandler::_pickupScaleSpeed);
    type.Field("_doorYRotationAngle", &RobotPartPickUpHandler::_doorYRotationAngle);
    type.Field("_doorOpenSpeed", &RobotPartPickUpHandler::_doorOpenSpeed);
    type.Field("_door", &RobotPartPickUpHandler::_door);
    type.Field("_agent", &RobotPartPickUpHandler::_agent);
    type.Field("_yAnglePickupOffset", &RobotPartPickUpHandler::_yAnglePickupOffset);
    type.Field("_rotationSpeed", &RobotPartPickUpHandler::_rotationSpeed);
    type.Field("_distanceForPickup", &RobotPartPickUpHandler::_distanceForPickup);
    type.Field("_allowedPartPickupDistance", &RobotPartPickUpHandler::_allowedPartPickupDistance);
    type.Field("_partYRotationPerSecond", &RobotPartPickUpHandler::_partYRotationPerSecond);
    type.Field("_pickupParticle", &RobotPartPickUpHandler::_pickupParticle);
}

void RobotPartPickUpHandler::WhenStarted() {
    // The door's pose at the start counts as closed. Both poses are local to the door's parent, so
    // they hold while the car drives and turns.
    _doorStartRotation = _door->LocalRotation();
    _targetDoorRotation = _doorStartRotation * AngleAxis(_doorYRotationAngle, kUp);
}

void RobotPartPickUpHandler::PickUp(Ref<Object> part) {
    _part = part;
    _active = true;
}

void RobotPartPickUpHandler::EachFrame() {
    if (!_active || !_part) return;
    // This check is not latched: if the part gets out of reach in a later step, the car drives
    // after it again.
    if (!InPickupDistance()) return MoveToPart();
    Stop();
    // Taken once per pickup. Computed every frame, the offset would be added to a heading that has
    // already turned, and the goal would run ahead of the car. It is measured from the car's own
    // heading, not from the direction of the part.
    if (!_rotationGathered) {
        _targetRotation = Rotation() * AngleAxis(_yAnglePickupOffset, kUp);
        _rotationGathered = true;
    }
    if (!RotatedToPart()) return RotateToTargetRotation();
    // Once the door swings back, DoorOpened is false again. Without the latch this line would
    // reopen it and the closing step would never get through.
    if (!DoorOpened() && !_doorOpened) return RotateDoor(_targetDoorRotation);
    _doorOpened = true;
    if (!PartPickedUp()) return MovePart();
    if (!DoorClosed()) return RotateDoor(_doorStartRotation);

    _part->Destroy();
    OnAnimationEnded.Raise();
    _agent->SetStopped(false);
    _doorOpened = false;
    _rotationGathered = false;
    _particleWasPlayed = false;
    _active = false;
}

bool RobotPartPickUpHandler::InPickupDistance() const {
    return Distance(Position(), _part->Position()) <= _distanceForPickup;
}

void RobotPartPickUpHandler::MoveToPart() {
    _agent->SetStopped(false);
    _agent->SetDestination(_part->Position());
}

void RobotPartPickUpHandler::Stop() { _agent->SetStopped(true); }

bool RobotPartPickUpHandler::RotatedToPart() const { return IsSameRotation(Rotation(), _targetRotation); }

void RobotPartPickUpHandler::RotateToTargetRotation() {
    // The agent is stopped, so the car is turned by hand.
    Self().SetRotation(RotateToward(Rotation(), _targetRotation, _rotationSpeed * DeltaTime()));
}

bool RobotPartPickUpHandler::DoorOpened() const { return IsSameRotation(_door->LocalRotation(), _targetDoorRotation); }

bool RobotPartPickUpHandler::DoorClosed() const { return IsSameRotation(_door->LocalRotation(), _doorStartRotation); }

void RobotPartPickUpHandler::RotateDoor(Quat target) {
    _door->SetLocalRotation(RotateToward(_door->LocalRotation(), target, _doorOpenSpeed * DeltaTime()));
}

bool RobotPartPickUpHandler::PartPickedUp() const {
    return Distance(_part->Position(), _pickupPoint->Position()) <= _allowedPartPickupDistance;
}

void RobotPartPickUpHandler::MovePart() {
    if (!_particleWasPlayed) {
        Instantiate(_pickupParticle, _part->Position());
        _particleWasPlayed = true;
    }
    Object& part = *_part;
    part.SetPosition(MoveToward(part.Position(), _pickupPoint->Position(), _pickUpSpeed * DeltaTime()));
    // Shrinking and travelling have separate speeds, and only the distance to _pickupPoint ends
    // the step. The part may arrive before its scale has reached zero.
    part.SetLocalScale(MoveToward(part.LocalScale(), kZero, _pickupScaleSpeed * DeltaTime()));
    part.SetLocalRotation(part.LocalRotation() * AngleAxis(_partYRotationPerSecond * DeltaTime(), kUp));
}

}  // namespace flushpoint
