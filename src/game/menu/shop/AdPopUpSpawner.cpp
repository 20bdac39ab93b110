#include "game/common/CanvasInstantiator.h"

namespace flushpoint {

/// Opens the advert pop-up.
class AdPopUpSpawner : public CanvasInstantiator {
public:
    static void Describe(Type<AdPopUpSpawner>& type) { type.Inherit<CanvasInstantiator>(); }
};

REGISTER_COMPONENT(AdPopUpSpawner);

}  // namespace flushpoint
