/*
 * Draws a wallet picture at random once and keeps only its index in the preferences.
 */
#include "game/menu/halloween/RandomWalletTypeGenerator.h"

#include "engine/platform/Preferences.h"

namespace flushpoint {

REGISTER_COMPONENT(RandomWalletTypeGenerator);

void RandomWalletTypeGenerator::Describe(Type<RandomWalletTypeGenerator>& type) {
    type.Field("_walletImages", &RandomWalletTypeGenerator::_walletImages);
    type.Method("PickRandomWalletImage", &RandomWalletTypeGenerator::PickRandomWalletImage);
}

void RandomWalletTypeGenerator::WhenEstablished() {
    const int index = GetPreferences().GetInt(_savedIndexKey, -1);
    // A missing index reads as -1 and is drawn now. So is one past the end: a stored 2 is replaced
    // if only two pictures remain.
    if (index < 0 || index >= std::ssize(_walletImages)) PickRandomWalletImage();
}

int RandomWalletTypeGenerator::GetWalletImageIndex() const { return GetPreferences().GetInt(_savedIndexKey); }

void RandomWalletTypeGenerator::PickRandomWalletImage() {
    const int count = static_cast<int>(_walletImages.size());
    GetPreferences().Set(_savedIndexKey, GetWorld().GetCosmeticRandom().Range(0, count));
}

}  // namespace flushpoint
