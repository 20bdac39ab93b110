#pragma once

#include "game/common/Service.h"

namespace flushpoint {

/// The pumpkins: one for every boss beaten, and never spent.
class PumpkinWalletHandler : public Service<PumpkinWalletHandler> {
public:
    int GetBalance() const;
    void AddOne();

private:
    void WhenEstablished() override;

    std::string _walletKey = "pumpkingWallet";
};

}  // namespace flushpoint
