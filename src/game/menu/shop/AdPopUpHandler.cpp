/*
 * Runs the advert pop-up through three methods registered by name: one shows the advert, one
 * starts the closing animation and one removes the object.
 */
#include "engine/animation/Animator.h"
#include "game/services/adverts/AdsHandler.h"
#include "game/services/progression/PlayerWallet.h"

namespace flushpoint {

/// Offers chips for an advert, as often as the player likes.
class AdPopUpHandler : public Component {
public:
    static void Describe(Type<AdPopUpHandler>& type) {
        type.Field("_animator", &AdPopUpHandler::_animator);
        type.Parameter("_outTrigger", &AdPopUpHandler::_outTrigger, &AdPopUpHandler::_animator);
        type.Method("Watch", &AdPopUpHandler::Watch);
        type.Method("Out", &AdPopUpHandler::Out);
        type.Method("Destroy", &AdPopUpHandler::Destroy);
    }

private:
    static constexpr int kReward = 100;

    void Watch() {
        // The callback captures nothing of the pop-up, so the chips are paid even if it has been
        // destroyed by then.
        AdsHandler::Instance->ShowRewardedAd([] { PlayerWallet::Instance->Add(kReward); });
    }

    // Only sets the trigger; the object stays until Destroy is called.
    void Out() { _animator->SetTrigger(_outTrigger); }
    void Destroy() { Self().Destroy(); }

    Ref<Animator> _animator;
    std::string _outTrigger = "Out";
};

REGISTER_COMPONENT(AdPopUpHandler);

}  // namespace flushpoint
