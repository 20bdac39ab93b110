#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class Rect;
class ShopPanelHandler;

/// Lists a panel for every hero that is for sale and not yet owned.
class ShopUiHandler : public Component {
public:
    static void Describe(Type<ShopUiHandler>& type);

    void UpdateUI();

private:
    void WhenStarted() override { UpdateUI(); }
    Routine PurchaseHandler(Ref<ShopPanelHandler> panel);

    /// Its last child stays below the panels.
    Ref<Object> _parentToSpawn;
    Ref<Rect> _content;
    float _panelHeight = 0;
    float _additionalHeight = 0;
    std::vector<Ref<ShopPanelHandler>> _updatedPanels;
};

}  // namespace flushpoint
