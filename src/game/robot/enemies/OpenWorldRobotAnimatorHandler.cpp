/*
 * Death and attacks reach the animator as triggers, at the moment their events are raised, while
 * movement is read from the movement handler each frame. The brain can be gone while this
 * component still runs, so the frame update must do without it.
 */
#include <string>

#include "engine/animation/Animator.h"
#include "game/robot/enemies/OpenWorldRobotAI.h"
#include "game/robot/enemies/OpenWorldRobotFightHandler.h"
#include "game/robot/enemies/OpenWorldRobotMovementHandler.h"

namespace flushpoint {

/// Tells a monster's animator what the monster is doing.
class OpenWorldRobotAnimatorHandler : public Component {
public:
    static void Describe(Type<OpenWorldRobotAnimatorHandler>& type) {
        type.Field("_ai", &OpenWorldRobotAnimatorHandler::_ai);
        type.Field("_animator", &OpenWorldRobotAnimatorHandler::_animator);
        type.Field("_fightHandler", &OpenWorldRobotAnimatorHandler::_fightHandler);
        type.Field("_movementHandler", &OpenWorldRobotAnimatorHandler::_movementHandler);
        // Each parameter name is registered together with the animator it belongs to.
        type.Parameter("_attackTrigger", &OpenWorldRobotAnimatorHandler::_attackTrigger,
                       &OpenWorldRobotAnimatorHandler::_animator);
        type.Parameter("_attackTrigger2", &OpenWorldRobotAnimatorHandler::_attackTrigger2,
                       &OpenWorldRobotAnimatorHandler::_animator);
        type.Parameter("_movementBool", &OpenWorldRobotAnimatorHandler::_movementBool,
                       &OpenWorldRobotAnimatorHandler::_animator);
        type.Parameter("_deathTrigger", &OpenWorldRobotAnimatorHandler::_deathTrigger,
                       &OpenWorldRobotAnimatorHandler::_animator);
        type.Parameter("_randomFloat", &OpenWorldRobotAnimatorHandler::_randomFloat,
                       &OpenWorldRobotAnimatorHandler::_animator);
    }

private:
    void WhenStarted() override {
        Listen(_ai->OnDeath, &OpenWorldRobotAnimatorHandler::DeathHandler);
        Listen(_fightHandler->OnAttack, &OpenWorldRobotAnimatorHandler::AttackHandler);
    }

    void EachFrame() override {
        // A new value is written each frame, whatever the monster is doing, so the animator does
        // not have to ask for one. It comes from the cosmetic source, not from the GetRandom that
        // picks kicks and spawn points.
        _animator->SetFloat(_randomFloat, GetWorld().GetCosmeticRandom().Value());
        // While the monster reels, the flag keeps its last value, so being thrown about neither
        // starts nor stops the walk. The check for a missing brain has to come first: the brain is
        // removed 15 seconds after death, and from then on the movement handler alone decides.
        if (!_ai || !_ai->IsStuned()) _animator->SetBool(_movementBool, _movementHandler->IsMoving());
    }

    void DeathHandler() { _animator->SetTrigger(_deathTrigger); }

    void AttackHandler() {
        // The range leaves out its upper end, so the draw is 0 or 1 and the two attack animations
        // are equally likely. The choice affects only what is shown, since OnAttack carries no
        // number here, unlike the robot's own event.
        _animator->SetTrigger(GetWorld().GetCosmeticRandom().Range(0, 2) == 0 ? _attackTrigger : _attackTrigger2);
    }

    Ref<OpenWorldRobotAI> _ai;
    Ref<Animator> _animator;
    Ref<OpenWorldRobotFightHandler> _fightHandler;
    Ref<OpenWorldRobotMovementHandler> _movementHandler;
    std::string _attackTrigger;
    std::string _attackTrigger2;
    std::string _movementBool;
    std::string _deathTrigger;
    std::string _randomFloat;
};

REGISTER_COMPONENT(OpenWorldRobotAnimatorHandler);

}  // namespace flushpoint
