/*
 * Binds the shared opponent stats template to `BossCombatHandler` and registers the result.
 */
#include "game/level/bosses/BossCombatHandler.h"
#include "game/level/enemies/OpponentStatsHandler.h"

namespace flushpoint {

class BossStatsHandler : public OpponentStatsHandler<BossCombatHandler> {};

REGISTER_COMPONENT(BossStatsHandler);

}  // namespace flushpoint
