#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class BlockpostHandler;
class HealthHandler;
class NavMeshAgent;
class RobotPartPickUpHandler;

/// The armed car of the open world. It drives itself: out along its route, into the fight of the first blockpost that
/// stops it, to the robot part, and home along its way back. The player only aims its turret.
class CarAgentHandler : public Component {
public:
    static void Describe(Type<CarAgentHandler>& type);

    /// Called once by a blockpost whose sphere the car has entered.
    void StartFight(BlockpostHandler& blockpost, std::vector<Ref<Object>> fightPoints, Ref<Object> robotPart);
    /// Moves the car one step along its fight points, back and forth; a car not yet at its point ignores it.
    void SwitchFightPoint();
    bool IsInFightMode() const { return _fightMode; }
    /// The post of the fight under way, or of the last one.
    Ref<BlockpostHandler> GetBlockpost() const { return _blockpost; }
    HealthHandler& GetHealthHandler() const { return *_healthHandler; }
    /// Makes the car start at its checkpoint, if it has one.
    void RespawnOnCheckPoint() { _respawn = true; }
    void Intialize();

    Event<> OnRouteCompleted;
    Event<> OnFightStarted;
    Event<> OnFightEnded;
    Event<> OnRobotPartPickedUp;
    /// Raised in every frame while the car stands at the end of its way back.
    Event<> OnRouteBackCompleted;

private:
    void WhenStarted() override;
    void EachFrame() override;

    void SwitchToPoint(int index);
    void SwitchToBackRoutePoint(int index);
    void HandleRouteComplete();
    void HandleRouteBackComplete();
    void HandleCurrentTarget();
    float GetDistanceToPoint(const Object& point) const;
    void SwitchToNextFightPoint();
    void BossDeathHandler();
    void AnimationEndedHandler();

    Ref<NavMeshAgent> _agent;
    std::vector<Ref<Object>> _routePoints;
    std::vector<Ref<Object>> _routeBackPoints;
    float _allowedSwitchTargetDistance = 1;
    bool _switchFightPoint = false;
    Ref<RobotPartPickUpHandler> _pickUpHandler;
    Ref<HealthHandler> _healthHandler;
    Ref<Object> _respawnPoint;

    std::vector<Ref<Object>> _fightPoints;
    bool _fightMode = false;
    bool _routeCompleted = false;
    bool _initialized = false;
    bool _fightPointSwitchBackwards = false;
    bool _pickupAnimationPlaying = false;
    int _currentPointIndex = 0;
    int _currentFightPointIndex = 0;
    Ref<BlockpostHandler> _blockpost;
    Ref<Object> _robotPart;
    bool _respawn = false;
};

}  // namespace flushpoint
