/*
 * Waits for the car's OnRobotPartPickedUp to trigger an animation, then for an outside call to
 * StartLaserAttack to switch the beams on. Each frame checks the distance, turns the body to the
 * car and moves one aim point, shared by all the beams, after it. _lasersActive gates the chase
 * and the disposal but not the turning, so distance alone never removes a boss whose beams are
 * off. After StandDown, StartLaserAttack does nothing.
 */
#include "game/open_world/bosses/super/SupeGManFirstPart.h"

#include "game/open_world/bosses/super/SuperGManLaserHandler.h"
#include "game/open_world/car/CarAgentHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(SupeGManFirstPart);

void SupeGManFirstPart::Describe(Type<SupeGManFirstPart>& type) {
    using Self = SupeGManFirstPart;
    type.Field("_parent", &Self::_parent);
    type.Field("_animator", &Self::_animator);
    type.Parameter("_startTrigger", &Self::_startTrigger, &Self::_animator);
    type.Field("_lasers", &Self::_lasers);
    type.Field("_car", &Self::_car).Optional();
    type.Field("_laserOffsetToCar", &Self::_laserOffsetToCar);
    type.Field("_lasersMovingSpeed", &Self::_lasersMovingSpeed);
    type.Field("_distanceToDispose", &Self::_distanceToDispose);
    type.Field("_rotationToCarSpeed", &Self::_rotationToCarSpeed);
}

void SupeGManFirstPart::WhenStarted() {
    // A level has one car, so a part placed in a template finds it by itself.
    if (!_car) _car = GetWorld().Find<CarAgentHandler>();
    SetActiveLasers(false);
    // The entrance plays once, at the first pick-up of the level.
    ListenOnce(_car->OnRobotPartPickedUp, &SupeGManFirstPart::StartAnimation);
}

void SupeGManFirstPart::StartAnimation() { _animator->SetTrigger(_startTrigger); }

void SupeGManFirstPart::StartLaserAttack() {
    if (_stoodDown) return;
    // The chase starts at the car's present offset point; otherwise the beams would sweep in from
    // the world origin or from an old target.
    _lastLasersTarget = GetCarPositionOffset();
    SetActiveLasers(true);
}

void SupeGManFirstPart::StandDown() {
    _stoodDown = true;
    SetActiveLasers(false);
}

void SupeGManFirstPart::SetActiveLasers(bool active) {
    for (const Ref<SuperGManLaserHandler>& laser : _lasers) laser->SetActive(active);
    _lasersActive = active;
}

void SupeGManFirstPart::SetLasersPositions(Vec3 point) {
    for (const Ref<SuperGManLaserHandler>& laser : _lasers) laser->SetPosition(point);
}

// The offset is in the car's own space, so the point swings round as the car turns.
Vec3 SupeGManFirstPart::GetCarPositionOffset() const { return _car->Self().TransformPoint(_laserOffsetToCar); }

void SupeGManFirstPart::EachFrame() {
    HandleDispose();
    RotateToCar();
    HandleAnimation();
}

void SupeGManFirstPart::HandleDispose() {
    // With _distanceToDispose at 50, a car 51 units away removes _parent and one exactly 50 away
    // does not.
    if (_lasersActive && Distance(Position(), _car->Position()) > _distanceToDispose) _parent->Destroy();
}

void SupeGManFirstPart::RotateToCar() {
    const Quat goal = LookRotation(Normalized(_car->Position() - Position()));
    Self().SetRotation(RotateToward(Rotation(), goal, _rotationToCarSpeed * DeltaTime()));
}

void SupeGManFirstPart::HandleAnimation() {
    if (!_lasersActive) return;
    // The step is capped by speed and frame time: at 10 units a second and a 0.02 second frame the
    // aim moves at most 0.2 units, so a faster car outruns the beams.
    _lastLasersTarget = MoveToward(_lastLasersTarget, GetCarPositionOffset(), _lasersMovingSpeed * DeltaTime());
    SetLasersPositions(_lastLasersTarget);
}

}  // namespace flushpoint
