#pragma once

#include "game/common/LevelScaling.h"
#include "game/services/progression/PlayerStatsHandler.h"

namespace flushpoint {

/// An ability's base damage, with a share of it added for every damage upgrade bought.
inline int UpgradedDamage(int base, float sharePerUpgrade) {
    return ScaleByLevel(base, sharePerUpgrade, PlayerStatsHandler::Instance->GetDamageLevel());
}

}  // namespace flushpoint
