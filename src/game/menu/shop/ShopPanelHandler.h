#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class Animator;
class Label;
struct PlayerSkin;

/// Sells one hero for chips.
class ShopPanelHandler : public Component {
public:
    static void Describe(Type<ShopPanelHandler>& type);

    void Initialize(const PlayerSkin& skin);
    void Buy();

    Event<Ref<ShopPanelHandler>> OnPurchase;

private:
    /// The ids of the heroes that the price pays for.
    virtual std::vector<std::string> Goods() const;

    Ref<Label> _priceText;
    Ref<Animator> _animator;
    std::string _buyTrigger = "Buy";
    std::string _buyErrorTrigger = "Error";
    const PlayerSkin* _skin = nullptr;
    int _price = 0;
};

}  // namespace flushpoint
