#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/common/FightOutcome.h"

namespace flushpoint {

class CarAgentHandler;
class SuperGManLaserHandler;

/// The super boss's first appearance: it rises once the car holds the robot part, keeps facing the car and sweeps
/// harmless beams after it, and goes when the car has left it behind.
class SupeGManFirstPart : public Component, public StandsDown {
public:
    static void Describe(Type<SupeGManFirstPart>& type);

    void StartLaserAttack();
    void SetActiveLasers(bool active);
    void SetLasersPositions(Vec3 point);
    Vec3 GetCarPositionOffset() const;

private:
    void WhenStarted() override;
    void EachFrame() override;
    void StartAnimation();
    void HandleDispose();
    void RotateToCar();
    void HandleAnimation();
    /// The beams only chase a car that is still in the game: none follows it home or lies on its wreck.
    void StandDown() override;

    Ref<Object> _parent;
    Ref<Animator> _animator;
    std::string _startTrigger;
    std::vector<Ref<SuperGManLaserHandler>> _lasers;
    Ref<CarAgentHandler> _car;
    Vec3 _laserOffsetToCar{0};
    float _lasersMovingSpeed = 0;
    float _distanceToDispose = 0;
    float _rotationToCarSpeed = 0;
    Vec3 _lastLasersTarget{0};
    bool _lasersActive = false;
    bool _stoodDown = false;
};

}  // namespace flushpoint
