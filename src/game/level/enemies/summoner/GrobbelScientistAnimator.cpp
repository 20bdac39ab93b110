/*
 * Sets an animator trigger whenever the summoner raises OnSpawn. It subscribes once at start and
 * keeps no state of its own.
 */
#include "engine/animation/Animator.h"
#include "game/level/enemies/summoner/GrobbelScientistBehaviour.h"

namespace flushpoint {

/// Plays the summoner's call with each wave.
class GrobbelScientistAnimator : public Component {
public:
    static void Describe(Type<GrobbelScientistAnimator>& type) {
        type.Field("_animator", &GrobbelScientistAnimator::_animator);
        type.Field("_scientist", &GrobbelScientistAnimator::_scientist);
        type.Parameter("_summonTrigger", &GrobbelScientistAnimator::_summonTrigger,
                       &GrobbelScientistAnimator::_animator);
    }

private:
    void WhenStarted() override {
        // Summon raises this event before it creates the enemies, so the trigger is set before the
        // wave appears, and even if the wave is empty.
        Listen(_scientist->OnSpawn, [this] { _animator->SetTrigger(_summonTrigger); });
    }

    Ref<Animator> _animator;
    std::string _summonTrigger = "Summon";
    Ref<GrobbelScientistBehaviour> _scientist;
};

REGISTER_COMPONENT(GrobbelScientistAnimator);

}  // namespace flushpoint
