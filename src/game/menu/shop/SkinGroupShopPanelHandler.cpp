#include "game/menu/shop/ShopPanelHandler.h"

namespace flushpoint {

/// Sells several heroes for the price of the one it is listed under.
class SkinGroupShopPanelHandler : public ShopPanelHandler {
public:
    static void Describe(Type<SkinGroupShopPanelHandler>& type) {
        type.Inherit<ShopPanelHandler>();
        type.Field("_skins", &SkinGroupShopPanelHandler::_skins);
    }

private:
    std::vector<std::string> Goods() const override { return _skins; }

    std::vector<std::string> _skins;
};

REGISTER_COMPONENT(SkinGroupShopPanelHandler);

}  // namespace flushpoint
