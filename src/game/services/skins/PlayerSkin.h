#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class Preferences;

/// One hero of the catalogue.
struct PlayerSkin {
    static void Describe(Type<PlayerSkin>& type);

    void Initialize(Preferences& preferences) const;
    /// Marks it owned; paying is the caller's business.
    void BuySkin(Preferences& preferences) const;
    bool Bought(Preferences& preferences) const;

    /// Its id, and the key under which the save holds 1 once it is owned.
    std::string Name;
    /// The model, which carries the hero's abilities.
    Prefab<> SkinPrefab;
    int Price = 0;
    /// Without one it is not sold in the shop.
    Prefab<> ShopPanelPrefab;
    bool HasOnStart = false;
    // The buffs are shares added to the plain value.
    float DamageBuff = 0;
    float HealthBuff = 0;
    float SpeedBuff = 0;
    float AgentRadius = 0;
    Vec3 HealthBarOffset{0};
    float AttackDelay = 0;
    bool CanBeClawed = false;
    float ColliderAdditionalRadius = 0;
    /// The health bar rides on the model instead of on the hero's root.
    bool TransferHealthBar = false;
    /// Hidden from the shop.
    bool Disabled = false;
};

}  // namespace flushpoint
