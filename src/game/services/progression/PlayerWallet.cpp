#include "game/services/progression/PlayerWallet.h"

#include "game/services/progression/Counter.h"

namespace flushpoint {

REGISTER_COMPONENT(PlayerWallet);

void PlayerWallet::Describe(Type<PlayerWallet>& type) {
    type.Field("_startAmount", &PlayerWallet::_startAmount);
    type.Field("_testWallet", &PlayerWallet::_testWallet);
    type.Field("_testAmount", &PlayerWallet::_testAmount);
}

void PlayerWallet::WhenStarted() {
    GetPreferences().SetDefault(_walletKey, _testWallet ? _testAmount : _startAmount);
    OnBalanceChanged.Raise(GetBalance());
}

int PlayerWallet::GetBalance() const { return GetPreferences().GetInt(_walletKey); }

void PlayerWallet::Add(int count) { OnBalanceChanged.Raise(AddToStored(GetPreferences(), _walletKey, count)); }

bool PlayerWallet::MakePurchase(int price) {
    // Once the save has been deleted or replaced under the game, chips spent would buy what nobody keeps: the shop
    // refuses as if they were short, and the window says why.
    if (GetBalance() < price || GetPreferences().HasLostItsFile()) return false;
    Add(Saturate(-std::int64_t{price}));
    OnPurchase.Raise();
    return true;
}

}  // namespace flushpoint
