/*
 * Steers an agent along a route out, through a fight and a pick-up, and along a route back, with a
 * few flags as its state. _routeCompleted decides which list _currentPointIndex counts in,
 * _fightMode on top of it keeps the car at a fight point, and _pickupAnimationPlaying stops
 * EachFrame from setting destinations. StartFight also completes the route, so once
 * BossDeathHandler and AnimationEndedHandler have run, the car goes straight on to the way back.
 */
#include "game/open_world/car/CarAgentHandler.h"

#include "engine/navigation/NavMeshAgent.h"
#include "game/common/HealthHandler.h"
#include "game/open_world/blockposts/BlockpostHandler.h"
#include "game/open_world/car/RobotPartPickUpHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(CarAgentHandler);

void CarAgentHandler::Describe(Type<CarAgentHandler>& type) {
    type.Field("_agent", &CarAgentHandler::_agent);
    type.Field("_routePoints", &CarAgentHandler::_routePoints).Items(1);
    type.Field("_routeBackPoints", &CarAgentHandler::_routeBackPoints).Items(1);
    type.Field("_allowedSwitchTargetDistance", &CarAgentHandler::_allowedSwitchTargetDistance);
    type.Field("_switchFightPoint", &CarAgentHandler::_switchFightPoint);
    type.Field("_pickUpHandler", &CarAgentHandler::_pickUpHandler);
    type.Field("_healthHandler", &CarAgentHandler::_healthHandler);
    type.Field("_respawnPoint", &CarAgentHandler::_respawnPoint).Optional();
    type.Method("SwitchFightPoint", &CarAgentHandler::SwitchFightPoint);
    type.Method("RespawnOnCheckPoint", &CarAgentHandler::RespawnOnCheckPoint);
    type.Method("Intialize", &CarAgentHandler::Intialize);
}

void CarAgentHandler::WhenStarted() {
    // Comes before the respawn test, so that a car without a respawn also gets its first
    // destination and _initialized.
    Intialize();
    if (!_respawn || !_respawnPoint) return;
    Log::Debug("Respawn");
    // The agent would take the jump for a push and walk back, so it is off while the car is put down.
    _agent->SetEnabled(false);
    Self().SetPosition(_respawnPoint->Position());
    _agent->SetEnabled(true);
    // Makes the last route point the only one left to reach: with 5 points the index jumps from 0
    // to 4, and points 0 to 3 are not visited.
    SwitchToPoint(static_cast<int>(_routePoints.size()) - 1);
}

void CarAgentHandler::Intialize() {
    SwitchToPoint(0);
    _initialized = true;
}

void CarAgentHandler::EachFrame() {
    // Acts as a request for a single step, cleared once handled. It sits above the early returns,
    // so it is used up even during the pick-up.
    if (_switchFightPoint) {
        SwitchToNextFightPoint();
        _switchFightPoint = false;
    }
    if (!_initialized || _pickupAnimationPlaying) return;
    // _routeCompleted stays true after the fight, so it is the fall of _fightMode that lets the
    // car through to the way back.
    if (_fightMode && _routeCompleted) {
        _agent->SetDestination(_fightPoints[_currentFightPointIndex]->Position());
        return;
    }
    HandleCurrentTarget();
}

void CarAgentHandler::HandleCurrentTarget() {
    if (_routeCompleted) {
        const Object& point = *_routeBackPoints[_currentPointIndex];
        _agent->SetDestination(point.Position());
        // Arrival means strictly nearer than the allowed distance: with 1 set, a car 0.9 away has
        // arrived and one exactly 1 away has not.
        if (GetDistanceToPoint(point) >= _allowedSwitchTargetDistance) return;
        if (_currentPointIndex < static_cast<int>(_routeBackPoints.size()) - 1) {
            SwitchToBackRoutePoint(_currentPointIndex + 1);
        } else {
            // The index stays on the last point, which is why this branch is taken again in the
            // next frame.
            HandleRouteBackComplete();
        }
        return;
    }
    const Object& point = *_routePoints[_currentPointIndex];
    _agent->SetDestination(point.Position());
    if (GetDistanceToPoint(point) >= _allowedSwitchTargetDistance) return;
    if (_currentPointIndex < static_cast<int>(_routePoints.size()) - 1) {
        SwitchToPoint(_currentPointIndex + 1);
    } else {
        HandleRouteComplete();
    }
}

void CarAgentHandler::SwitchToPoint(int index) {
    _currentPointIndex = index;
    _agent->SetDestination(_routePoints[index]->Position());
}

void CarAgentHandler::SwitchToBackRoutePoint(int index) {
    _currentPointIndex = index;
    _agent->SetDestination(_routeBackPoints[index]->Position());
}

void CarAgentHandler::HandleRouteComplete() {
    OnRouteCompleted.Raise();
    _routeCompleted = true;
    // From here the index counts in _routeBackPoints. An old value such as 7 could lie past the
    // end of a shorter way back.
    _currentPointIndex = 0;
}

void CarAgentHandler::HandleRouteBackComplete() {
    OnRouteBackCompleted.Raise();
    Log::Debug("Route back Completed!");
}

float CarAgentHandler::GetDistanceToPoint(const Object& point) const { return Distance(Position(), point.Position()); }

void CarAgentHandler::StartFight(BlockpostHandler& blockpost, std::vector<Ref<Object>> fightPoints,
                                 Ref<Object> robotPart) {
    _blockpost = blockpost;
    _fightPoints = std::move(fightPoints);
    blockpost.OnBossDeath.Attach(this, &CarAgentHandler::BossDeathHandler);
    _fightMode = true;
    _robotPart = robotPart;
    // Picks the middle point, rounded down: 5 points give index 2 and 4 give 1. An empty list also
    // gives 0, since -1 / 2 rounds toward zero, yet EachFrame reads that entry, so a fight needs
    // at least one point.
    _currentFightPointIndex = (static_cast<int>(_fightPoints.size()) - 1) / 2;
    // Ends the way out wherever the car is, so OnRouteCompleted is raised before OnFightStarted.
    // _fightMode is already true by then, and IsInFightMode says so to the listeners of both.
    HandleRouteComplete();
    OnFightStarted.Raise();
}

void CarAgentHandler::SwitchFightPoint() { SwitchToNextFightPoint(); }

void CarAgentHandler::SwitchToNextFightPoint() {
    // One point leaves nowhere to weave to, and before a fight there are none at all.
    const int count = static_cast<int>(_fightPoints.size());
    if (count < 2) return;
    if (GetDistanceToPoint(*_fightPoints[_currentFightPointIndex]) > _allowedSwitchTargetDistance) return;
    // The car turns round at the ends without stopping twice on one. With 3 points, starting at
    // index 1 and going forward, the steps are 2, 1, 0, 1, 2; with 2 points the index swaps
    // between 0 and 1.
    if (_fightPointSwitchBackwards) {
        if (_currentFightPointIndex <= 0) {
            _currentFightPointIndex = 1;
            _fightPointSwitchBackwards = false;
        } else {
            --_currentFightPointIndex;
        }
    } else if (_currentFightPointIndex >= count - 1) {
        _currentFightPointIndex = count - 2;
        _fightPointSwitchBackwards = true;
    } else {
        ++_currentFightPointIndex;
    }
}

void CarAgentHandler::BossDeathHandler() {
    _fightMode = false;
    // Holds the car back until AnimationEndedHandler clears it. _fightMode is already false, so
    // without this flag the next EachFrame would send the car to the first point of the way back.
    _pickupAnimationPlaying = true;
    _pickUpHandler->PickUp(_robotPart);
    _pickUpHandler->OnAnimationEnded.Attach(this, &CarAgentHandler::AnimationEndedHandler);
    if (_blockpost) _blockpost->OnBossDeath.Detach(this, &CarAgentHandler::BossDeathHandler);
    OnFightEnded.Raise();
}

void CarAgentHandler::AnimationEndedHandler() {
    OnRobotPartPickedUp.Raise();
    _pickupAnimationPlaying = false;
    // Detached so that a later OnAnimationEnded does not raise OnRobotPartPickedUp again.
    _pickUpHandler->OnAnimationEnded.Detach(this, &CarAgentHandler::AnimationEndedHandler);
}

}  // namespace flushpoint
