#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class BossFightHandler;
class CarAgentHandler;

/// A roadside post that stops the car the first time it comes within reach: the car fights here, and the post's boss
/// is set on it. When the boss is dead, or at once when there is none, the car is told to go for the robot part.
class BlockpostHandler : public Component {
public:
    static void Describe(Type<BlockpostHandler>& type);

    /// The fight here is over.
    Event<> OnBossDeath;

private:
    void WhenStarted() override;
    void EachFrame() override;
    void DrawGizmos(Gizmos& gizmos) const override;

    void HandleCarNotification();
    Ref<CarAgentHandler> CarInRadius() const;
    void OnBossDeathHandler();

    float _triggerCastRadius = 10;
    Vec3 _triggerCastOffset{0};
    LayerMask _castLayer;
    std::vector<Ref<Object>> _fightPoints;
    bool _useBoss = false;
    Ref<BossFightHandler> _boss;
    Ref<Object> _robotPart;
    bool _carNotificated = false;
};

}  // namespace flushpoint
