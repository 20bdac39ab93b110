/*
 * Registers the component that scales health and damage by level for an EnemyCombatHandler.
 */
#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/level/enemies/OpponentStatsHandler.h"

namespace flushpoint {

class EnemyStatsHandler : public OpponentStatsHandler<EnemyCombatHandler> {};

REGISTER_COMPONENT(EnemyStatsHandler);

}  // namespace flushpoint
