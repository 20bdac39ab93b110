/*
 * Keeps the pumpkin count in the preferences alone, with no copy in memory, so each read gives the
 * stored value.
 */
#include "game/menu/halloween/PumpkinWalletHandler.h"

#include "game/services/progression/Counter.h"

namespace flushpoint {

REGISTER_COMPONENT(PumpkinWalletHandler);

void PumpkinWalletHandler::WhenEstablished() { GetPreferences().SetDefault(_walletKey, 0); }

int PumpkinWalletHandler::GetBalance() const { return GetPreferences().GetInt(_walletKey); }

void PumpkinWalletHandler::AddOne() { AddToStored(GetPreferences(), _walletKey, 1); }

}  // namespace flushpoint
