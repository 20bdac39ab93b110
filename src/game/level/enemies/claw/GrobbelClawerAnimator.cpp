/*
 * Turns the claw enemy's events into animator triggers. A swing sets the start trigger, and then
 * either the succeed trigger followed by the ended one, or the ended one straight away. It only
 * listens and does not affect the fight.
 */
#include "engine/animation/Animator.h"
#include "game/level/enemies/claw/EnemyClawerCombatHandler.h"

namespace flushpoint {

/// Tells the animator how a claw's swing goes.
class GrobbelClawerAnimator : public Component {
public:
    static void Describe(Type<GrobbelClawerAnimator>& type) {
        type.Field("_combatHandler", &GrobbelClawerAnimator::_combatHandler);
        type.Field("_animator", &GrobbelClawerAnimator::_animator);
        type.Parameter("_startTrigger", &GrobbelClawerAnimator::_startTrigger, &GrobbelClawerAnimator::_animator);
        type.Parameter("_succeedTrigger", &GrobbelClawerAnimator::_succeedTrigger, &GrobbelClawerAnimator::_animator);
        type.Parameter("_endedTrigger", &GrobbelClawerAnimator::_endedTrigger, &GrobbelClawerAnimator::_animator);
    }

private:
    void WhenStarted() override {
        Listen(_combatHandler->OnAttackStart, [this] { _animator->SetTrigger(_startTrigger); });
        // The hold that follows has no fixed length, as it lasts until the hero escapes or one of
        // the two dies.
        Listen(_combatHandler->OnAttackSucceed, [this] { _animator->SetTrigger(_succeedTrigger); });
        // A failed swing never raises OnAttackEnded, so without this line the animator would not
        // be told that it is over.
        Listen(_combatHandler->OnAttackFailed, [this] { _animator->SetTrigger(_endedTrigger); });
        Listen(_combatHandler->OnAttackEnded, [this] { _animator->SetTrigger(_endedTrigger); });
    }

    Ref<EnemyClawerCombatHandler> _combatHandler;
    Ref<Animator> _animator;
    std::string _startTrigger = "Start";
    std::string _succeedTrigger = "Succeed";
    std::string _endedTrigger = "Ended";
};

REGISTER_COMPONENT(GrobbelClawerAnimator);

}  // namespace flushpoint
