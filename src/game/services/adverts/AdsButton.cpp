#include "game/services/adverts/AdsHandler.h"

namespace flushpoint {

/// Shows an interstitial on demand.
class AdsButton : public Component {
public:
    static void Describe(Type<AdsButton>& type) { type.Method("Watch", &AdsButton::Watch); }

private:
    void Watch() { AdsHandler::Instance->ShowInterstitial(); }
};

REGISTER_COMPONENT(AdsButton);

}  // namespace flushpoint
