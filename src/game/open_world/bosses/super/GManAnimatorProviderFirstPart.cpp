#include "game/open_world/bosses/super/SupeGManFirstPart.h"

namespace flushpoint {

/// Lets the entrance clip switch the first part's beams on.
class GManAnimatorProviderFirstPart : public Component {
public:
    static void Describe(Type<GManAnimatorProviderFirstPart>& type) {
        type.Field("_gManFirstPart", &GManAnimatorProviderFirstPart::_gManFirstPart);
        type.Method("StartAttack", &GManAnimatorProviderFirstPart::StartAttack);
    }

private:
    void StartAttack() { _gManFirstPart->StartLaserAttack(); }

    Ref<SupeGManFirstPart> _gManFirstPart;
};

REGISTER_COMPONENT(GManAnimatorProviderFirstPart);

}  // namespace flushpoint
