/*
 * Counts rewarded adverts in the preferences and pays the chips when the count is full.
 */
#include "game/menu/shop/AdChipsButton.h"

#include "engine/platform/Preferences.h"
#include "game/services/adverts/AdsHandler.h"
#include "game/services/progression/PlayerWallet.h"

namespace flushpoint {

REGISTER_COMPONENT(AdChipsButton);

void AdChipsButton::Describe(Type<AdChipsButton>& type) {
    type.Field("_chipsAmount", &AdChipsButton::_chipsAmount);
    type.Field("_timesToWatch", &AdChipsButton::_timesToWatch);
    type.Method("WatchAd", &AdChipsButton::WatchAd);
}

void AdChipsButton::WhenCreated() {
    // An amount of 50 gives "AdChipsButton50", so changing the amount starts a separate count. The
    // key must be set before the count is read.
    _saveKey = Concat("AdChipsButton", _chipsAmount);
    GetPreferences().SetDefault(_saveKey, 0);
}

int AdChipsButton::GetWatchedAmount() const { return GetPreferences().GetInt(_saveKey); }

void AdChipsButton::WatchAd() {
    // The advert can outlast the menu.
    AdsHandler::Instance->ShowRewardedAd([button = Ref<AdChipsButton>(this)] {
        if (button) button->Reward();
    });
}

void AdChipsButton::Reward() {
    const int watched = GetWatchedAmount();
    // With 3 to watch, stored counts of 0 and 1 become 1 and 2; at 2 the chips are paid and the
    // count returns to 0.
    const bool complete = watched >= _timesToWatch - 1;
    GetPreferences().Set(_saveKey, complete ? 0 : watched + 1);
    if (complete) PlayerWallet::Instance->Add(_chipsAmount);
    // Raised last, so that listeners read the new count.
    Changed.Raise();
}

}  // namespace flushpoint
