/*
 * Runs the purchase and the labels shared by the upgrade buttons, while subclasses supply the stat
 * through `Level`, `Value` and `Upgrade`. A subclass must also register `_valueText`, which
 * `ShowValues` writes to.
 */
#include "game/menu/widgets/UpgradeButton.h"

#include <limits>

#include "game/services/progression/PlayerWallet.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

void UpgradeButton::Describe(Type<UpgradeButton>& type) {
    type.Field("_priceForUpgrade", &UpgradeButton::_priceForUpgrade);
    type.Field("_levelText", &UpgradeButton::_levelText);
    type.Field("_priceText", &UpgradeButton::_priceText);
    type.Field("_effectPrefab", &UpgradeButton::_effectPrefab);
    type.Field("_scale", &UpgradeButton::_scale);
    type.Field("_zOffset", &UpgradeButton::_zOffset);
    type.Field("_soundName1", &UpgradeButton::_soundName1);
    type.Field("_soundName2", &UpgradeButton::_soundName2);
    type.Method("Buy", &UpgradeButton::Buy);
}

void UpgradeButton::Buy() {
    // A level stored at the top of its range cannot rise, and a purchase that delivers nothing takes nothing.
    const bool canRise = Level(*PlayerStatsHandler::Instance) < std::numeric_limits<int>::max();
    // The order matters: at the top level `MakePurchase` is not even called, so no chips are
    // spent.
    if (canRise && PlayerWallet::Instance->MakePurchase(_priceForUpgrade)) {
        const Ref<Object> effect = Instantiate(_effectPrefab, Self());
        // Multiplies the prefab's own scale: 0.5 with a `_scale` of 2 gives 1.
        effect->SetLocalScale(effect->LocalScale() * _scale);
        effect->SetPosition(effect->Position() + kForward * _zOffset);
        Upgrade(*PlayerStatsHandler::Instance);
        SoundService::PlayAny({_soundName1, _soundName2});
    }
    // Comes after `Upgrade` so the labels show the new level; a refused purchase merely rewrites
    // the same numbers.
    ShowValues();
}

void UpgradeButton::ShowValues() {
    _levelText->SetNumber(Level(*PlayerStatsHandler::Instance));
    _priceText->SetNumber(_priceForUpgrade);
    _valueText->SetNumber(Value(*PlayerStatsHandler::Instance));
}

}  // namespace flushpoint
