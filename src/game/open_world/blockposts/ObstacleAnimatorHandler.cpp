/*
 * Links a `BulletObstacle` to an `Animator`: each `OnDamage` that the obstacle passes on from its
 * health sets one trigger. No death is tracked here, so hits are not filtered.
 */
#include "engine/animation/Animator.h"
#include "game/open_world/blockposts/BulletObstacle.h"

namespace flushpoint {

/// Shakes an obstacle on every hit, even once it is broken.
class ObstacleAnimatorHandler : public Component {
public:
    static void Describe(Type<ObstacleAnimatorHandler>& type) {
        type.Field("_obstacle", &ObstacleAnimatorHandler::_obstacle);
        type.Field("_animator", &ObstacleAnimatorHandler::_animator);
        type.Parameter("_damageTrigger", &ObstacleAnimatorHandler::_damageTrigger, &ObstacleAnimatorHandler::_animator);
    }

private:
    void WhenStarted() override {
        // Captures `this`, so the trigger name is read at the hit and not on start.
        Listen(_obstacle->OnDamage, [this] { _animator->SetTrigger(_damageTrigger); });
    }

    Ref<BulletObstacle> _obstacle;
    Ref<Animator> _animator;
    std::string _damageTrigger;
};

REGISTER_COMPONENT(ObstacleAnimatorHandler);

}  // namespace flushpoint
