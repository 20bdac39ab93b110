/*
 * Ownership is a number in the preferences under the skin's Name, written by BuySkin and read back
 * by Bought. The skin itself caches nothing, so each question goes to the preferences.
 */
#include "game/services/skins/PlayerSkin.h"

#include "engine/animation/Animator.h"
#include "engine/content/Type.h"
#include "engine/platform/Preferences.h"
#include "game/services/skins/HeroAnimator.h"

namespace flushpoint {

void PlayerSkin::Describe(Type<PlayerSkin>& type) {
    type.Field("Name", &PlayerSkin::Name);
    type.Field("SkinPrefab", &PlayerSkin::SkinPrefab);
    type.Parameters("SkinPrefab", &PlayerSkin::SkinPrefab, HeroAnimator::kParameters);
    type.Field("Price", &PlayerSkin::Price);
    type.Field("ShopPanelPrefab", &PlayerSkin::ShopPanelPrefab).Optional();
    type.Field("HasOnStart", &PlayerSkin::HasOnStart);
    type.Field("DamageBuff", &PlayerSkin::DamageBuff);
    type.Field("HealthBuff", &PlayerSkin::HealthBuff);
    type.Field("SpeedBuff", &PlayerSkin::SpeedBuff);
    type.Field("AgentRadius", &PlayerSkin::AgentRadius);
    type.Field("HealthBarOffset", &PlayerSkin::HealthBarOffset);
    type.Field("AttackDelay", &PlayerSkin::AttackDelay);
    type.Field("CanBeClawed", &PlayerSkin::CanBeClawed);
    type.Field("ColliderAdditionalRadius", &PlayerSkin::ColliderAdditionalRadius);
    type.Field("TransferHealthBar", &PlayerSkin::TransferHealthBar);
    type.Field("Disabled", &PlayerSkin::Disabled);
}

// Bought is called here for its side effect and its answer is dropped: it enters a 0 for a skin
// that has no record yet. A HasOnStart skin was set to 1 just before, and the default leaves that
// 1 alone.
void PlayerSkin::Initialize(Preferences& preferences) const {
    if (HasOnStart) BuySkin(preferences);
    Bought(preferences);
}

void PlayerSkin::BuySkin(Preferences& preferences) const { preferences.Set(Name, 1); }

bool PlayerSkin::Bought(Preferences& preferences) const {
    preferences.SetDefault(Name, 0);
    // A stored number other than 1 counts as not owned.
    return preferences.GetInt(Name) == 1;
}

}  // namespace flushpoint
