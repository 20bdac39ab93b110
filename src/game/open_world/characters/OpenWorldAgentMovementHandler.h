#pragma once

#include "engine/core/Layers.h"
#include "game/open_world/characters/OpenWorldMovementHandler.h"

namespace flushpoint {

class OpenWorldAgentAI;

/// A friendly agent's legs: walking and running speeds, and the searches for fallen fellows and for the car.
class OpenWorldAgentMovementHandler : public OpenWorldMovementHandler {
public:
    static void Describe(Type<OpenWorldAgentMovementHandler>& type);

    void Walk();
    void Run();
    void Stop() override;
    /// The first car collider near enough to wave at.
    Ref<Object> CarInRange();
    /// The nearest fallen fellow that no other agent has claimed.
    Ref<OpenWorldAgentAI> GetInjured();
    bool InReviveDistance(const OpenWorldAgentAI& other) const;
    float GetReviveDistance(const OpenWorldAgentAI& other) const;

    float GetWavingDelay() const { return _carWavingDelay; }
    float GetDanceTimeAfterRivive() const { return _danceTimeAfterRevive; }
    float GetRevivingTime() const { return _revivingTime; }
    float GetDelayAfterRevive() const { return _delayAfterRevive; }
    float GetStandUpDelay() const { return _standUpDelayAfterRevive; }
    Vec3 GetReviveOffset() const { return _reviveOffset; }

private:
    void WhenStarted() override;

    float _injuredScanRadius = 0;
    float _revivingTime = 0;
    float _injuredHelpDistance = 0;
    float _runSpeed = 0;
    float _delayAfterRevive = 0;
    float _standUpDelayAfterRevive = 0;
    float _danceTimeAfterRevive = 0;
    float _carScanRadius = 0;
    LayerMask _carLayerMask;
    float _carWavingDelay = 0;
    Vec3 _reviveOffset{0};
    Ref<OpenWorldAgentAI> _agentAI;
    float _startSpeed = 0;
};

}  // namespace flushpoint
