#include "engine/ui/Image.h"
#include "game/menu/halloween/RandomWalletTypeGenerator.h"

namespace flushpoint {

/// Shows this installation's wallet picture in the image on its object.
class WalletImageApplier : public Component {
    void WhenStarted() override {
        _image = Self().Get<Image>();
        _image->picture = RandomWalletTypeGenerator::Instance->GetWalletSprite();
        _image->SetNativeSize();
    }

    Ref<Image> _image;
};

REGISTER_COMPONENT(WalletImageApplier);

}  // namespace flushpoint
