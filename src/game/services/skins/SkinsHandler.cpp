/*
 * Looks skins up by name in the list read from content, and leaves the record of ownership to
 * PlayerSkin and the preferences. On establishing, each skin gets its ownership entry; on
 * starting, the equipped id gets its default. Purchases go through PlayerWallet, except for
 * BuyInstant, which takes no payment.
 */
#include "game/services/skins/SkinsHandler.h"

#include "engine/platform/Preferences.h"
#include "game/services/progression/PlayerWallet.h"

namespace flushpoint {

REGISTER_COMPONENT(SkinsHandler);

void SkinsHandler::Describe(Type<SkinsHandler>& type) {
    type.Field("_skins", &SkinsHandler::_skins);
    type.Field("_defaultSkinId", &SkinsHandler::_defaultSkinId);
}

void SkinsHandler::WhenEstablished() {
    for (const PlayerSkin& skin : _skins) skin.Initialize(GetPreferences());
}

void SkinsHandler::WhenStarted() { GetPreferences().SetDefault(_equippedSkinKey, _defaultSkinId); }

std::string SkinsHandler::GetEquippedSkinID() const {
    const std::string stored = GetPreferences().GetString(_equippedSkinKey, _defaultSkinId);
    // The stored id is checked on reading, since SetEquippedSkin stores a name unchecked. If "x"
    // is stored and no skin is named "x", the default id is returned and "x" stays in the
    // preferences.
    return GetSkin(stored) ? stored : _defaultSkinId;
}

void SkinsHandler::SetEquippedSkin(const std::string& name) { GetPreferences().Set(_equippedSkinKey, name); }

const PlayerSkin* SkinsHandler::GetSkin(const std::string& name) const {
    const auto found = std::ranges::find(_skins, name, &PlayerSkin::Name);
    return found == _skins.end() ? nullptr : &*found;
}

const PlayerSkin& SkinsHandler::Require(const std::string& name) const {
    const PlayerSkin* skin = GetSkin(name);
    if (!skin) throw Fault(Concat("the catalogue has no skin \"", name, "\""));
    return *skin;
}

void SkinsHandler::BuySkin(const std::string& name) {
    const PlayerSkin& skin = Require(name);
    // A hero already owned cannot be delivered again, so it takes nothing.
    if (skin.Bought(GetPreferences())) return;
    // Payment comes first, so a refused purchase leaves the skin unowned.
    if (PlayerWallet::Instance->MakePurchase(skin.Price)) skin.BuySkin(GetPreferences());
}

// An unknown id is simply not bought; unlike Require, this does not throw.
bool SkinsHandler::IsSkinBought(const std::string& id) const {
    const PlayerSkin* skin = GetSkin(id);
    return skin && skin->Bought(GetPreferences());
}

std::vector<const PlayerSkin*> SkinsHandler::SkinsWhereBoughtIs(bool bought) const {
    std::vector<const PlayerSkin*> skins;
    for (const PlayerSkin& skin : _skins) {
        // The pointers lead into _skins itself, so they hold only while that vector is left
        // unchanged.
        if (skin.Bought(GetPreferences()) == bought) skins.push_back(&skin);
    }
    return skins;
}

}  // namespace flushpoint
