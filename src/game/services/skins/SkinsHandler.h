#pragma once

#include "game/common/Service.h"
#include "game/services/skins/PlayerSkin.h"

namespace flushpoint {

/// The catalogue of heroes, which of them are owned, and which one is played.
class SkinsHandler : public Service<SkinsHandler> {
public:
    static void Describe(Type<SkinsHandler>& type);

    /// The default skin stands in for a stored id that the catalogue does not know.
    std::string GetEquippedSkinID() const;
    const PlayerSkin& GetEquippedSkin() const { return Require(GetEquippedSkinID()); }
    void SetEquippedSkin(const std::string& name);
    /// Null if there is none.
    const PlayerSkin* GetSkin(const std::string& name) const;
    /// An unknown name is a fault.
    const PlayerSkin& Require(const std::string& name) const;

    /// For both an unknown name is a fault, and nothing changes.
    void BuySkin(const std::string& name);
    void BuyInstant(const std::string& name) { Require(name).BuySkin(GetPreferences()); }

    bool IsSkinBought(const std::string& id) const;
    std::vector<const PlayerSkin*> GetBoughtSkins() const { return SkinsWhereBoughtIs(true); }
    std::vector<const PlayerSkin*> GetNotBoughtSkins() const { return SkinsWhereBoughtIs(false); }

private:
    void WhenBound() override { Require(_defaultSkinId); }
    void WhenEstablished() override;
    void WhenStarted() override;
    std::vector<const PlayerSkin*> SkinsWhereBoughtIs(bool bought) const;

    std::vector<PlayerSkin> _skins;
    std::string _defaultSkinId;
    std::string _equippedSkinKey = "EquippedSkin";
};

inline const PlayerSkin& EquippedSkin() { return SkinsHandler::Instance->GetEquippedSkin(); }

}  // namespace flushpoint
