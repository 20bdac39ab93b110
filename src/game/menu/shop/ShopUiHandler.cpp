#include "game/menu/shop/ShopUiHandler.h"

#include "engine/ui/Canvas.h"
#include "game/menu/shop/ShopPanelHandler.h"
#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

namespace {

constexpr float kSecondsBeforeRebuild = 2;

}  // namespace

REGISTER_COMPONENT(ShopUiHandler);

void ShopUiHandler::Describe(Type<ShopUiHandler>& type) {
    type.Field("_parentToSpawn", &ShopUiHandler::_parentToSpawn);
    type.Field("_content", &ShopUiHandler::_content);
    type.Field("_panelHeight", &ShopUiHandler::_panelHeight);
    type.Field("_additionalHeight", &ShopUiHandler::_additionalHeight);
}

void ShopUiHandler::UpdateUI() {
    for (const Ref<ShopPanelHandler>& panel : std::exchange(_updatedPanels, {})) {
        // Switched off too, or the list would hold both sets until the end of the frame.
        panel->Self().SetActive(false);
        panel->Self().Destroy();
    }

    const std::vector<const PlayerSkin*> skins = SkinsHandler::Instance->GetNotBoughtSkins();
    for (const PlayerSkin* skin : skins) {
        if (skin->Disabled || !skin->ShopPanelPrefab) continue;
        const Ref<ShopPanelHandler> panel =
            Instantiate(skin->ShopPanelPrefab, *_parentToSpawn)->Get<ShopPanelHandler>();
        panel->Initialize(*skin);
        panel->Self().SetSiblingIndex(std::max<std::size_t>(_parentToSpawn->ChildCount(), 2) - 2);
        panel->OnPurchase.Attach(this, &ShopUiHandler::PurchaseHandler);
        _updatedPanels.push_back(panel);
    }
    // Only the panels shown take a row: counting the heroes on sale that have no panel here (the event hero) would
    // leave an empty row at the end of the list.
    _content->size.y = _panelHeight * static_cast<float>(_updatedPanels.size()) + _additionalHeight;
}

Routine ShopUiHandler::PurchaseHandler(Ref<ShopPanelHandler> panel) {
    // Its own clip takes it off the screen.
    std::erase(_updatedPanels, panel);
    co_await RealDelay(kSecondsBeforeRebuild);
    UpdateUI();
}

}  // namespace flushpoint
