/*
 * Sells the ids that Goods returns for the one price taken from the skin given to Initialize.
 * Goods is virtual, so a derived panel can sell a whole group through the same Buy.
 */
#include "game/menu/shop/ShopPanelHandler.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "game/services/progression/PlayerWallet.h"
#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(ShopPanelHandler);

void ShopPanelHandler::Describe(Type<ShopPanelHandler>& type) {
    type.Field("_priceText", &ShopPanelHandler::_priceText);
    type.Field("_animator", &ShopPanelHandler::_animator);
    type.Parameter("_buyTrigger", &ShopPanelHandler::_buyTrigger, &ShopPanelHandler::_animator);
    type.Parameter("_buyErrorTrigger", &ShopPanelHandler::_buyErrorTrigger, &ShopPanelHandler::_animator);
    type.Method("Buy", &ShopPanelHandler::Buy);
}

void ShopPanelHandler::Initialize(const PlayerSkin& skin) {
    // Only the address is kept, so the skin must outlive the panel.
    _skin = &skin;
    _price = skin.Price;
    _priceText->SetNumber(_price);
}

std::vector<std::string> ShopPanelHandler::Goods() const {
    // Reached with no skin if Initialize was not called first.
    if (!_skin) throw Fault("the panel was given no skin to sell");
    return {_skin->Name};
}

void ShopPanelHandler::Buy() {
    SkinsHandler& skins = *SkinsHandler::Instance;
    const std::vector<std::string> goods = Goods();
    // A panel lingers after its heroes are bought, whether here or through another panel.
    const auto isOwned = [&](const std::string& id) { return skins.IsSkinBought(id); };
    // A group is refused only when every hero in it is owned; with one of three missing, it still
    // sells at the full price.
    if (std::ranges::all_of(goods, isOwned)) return;

    // An unknown id must fail before any chips are taken.
    for (const std::string& id : goods) skins.Require(id);
    // Too few chips end the purchase here, before any hero is given.
    if (!PlayerWallet::Instance->MakePurchase(_price)) return _animator->SetTrigger(_buyErrorTrigger);
    for (const std::string& id : goods) skins.BuyInstant(id);
    _animator->SetTrigger(_buyTrigger);
    // Raised after the heroes are given, so listeners already find them owned.
    OnPurchase.Raise(this);
}

}  // namespace flushpoint
