#pragma once

#include "game/common/HealthHandler.h"

namespace flushpoint {

/// A giant hand, summoned on to a target. Its own clip decides when it strikes and when it goes.
class MoxenHand : public Component {
public:
    /// Puts the hand on the target, facing back along the route.
    virtual void Initialize(HealthHandler& target) {
        _target = target;
        Self().SetRotation(LookRotation(-kForward, Self().Up()));
        Self().SetPosition(target.Position());
    }

protected:
    /// Something else may remove it while the clip plays.
    Ref<HealthHandler> _target;
};

}  // namespace flushpoint
