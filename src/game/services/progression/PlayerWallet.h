#pragma once

#include "game/common/Service.h"

namespace flushpoint {

/// The chips.
class PlayerWallet : public Service<PlayerWallet> {
public:
    static void Describe(Type<PlayerWallet>& type);

    int GetBalance() const;
    void Add(int count);
    /// Takes the price if the balance covers it, and says whether it did.
    bool MakePurchase(int price);

    Event<int> OnBalanceChanged;
    Event<> OnPurchase;

private:
    void WhenStarted() override;

    int _startAmount = 0;
    bool _testWallet = false;
    int _testAmount = 0;
    std::string _walletKey = "PlayerWallet";
};

}  // namespace flushpoint
