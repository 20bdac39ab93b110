/*
 * Copies the levelled stats from the shared PlayerStatsHandler into the hero's components once, at
 * the start. A change of level made later does not reach them through this component.
 */
#include "game/common/HealthHandler.h"
#include "game/level/hero/PlayerBossCombatHandler.h"
#include "game/level/hero/PlayerCombatHandler.h"
#include "game/services/progression/PlayerStatsHandler.h"

namespace flushpoint {

/// Hands the hero its upgraded damage and health when a level starts.
class PlayerStatsLoader : public Component {
public:
    static void Describe(Type<PlayerStatsLoader>& type) {
        type.Field("_healthHandler", &PlayerStatsLoader::_healthHandler);
        type.Field("_playerCombatHandler", &PlayerStatsLoader::_playerCombatHandler);
        type.Field("_playerBossCombatHandler", &PlayerStatsLoader::_playerBossCombatHandler);
    }

private:
    void WhenStarted() override {
        // The handler's instance must exist before the hero starts, as it is used straight away.
        const PlayerStatsHandler& stats = *PlayerStatsHandler::Instance;
        // Route and arena handlers each keep a damage value of their own, so both must be given
        // it.
        _playerCombatHandler->SetDamage(stats.GetLeveledDamage());
        _playerBossCombatHandler->SetDamage(stats.GetLeveledDamage());
        _healthHandler->SetHealth(stats.GetLeveledHealth());
    }

    Ref<HealthHandler> _healthHandler;
    Ref<PlayerCombatHandler> _playerCombatHandler;
    Ref<PlayerBossCombatHandler> _playerBossCombatHandler;
};

REGISTER_COMPONENT(PlayerStatsLoader);

}  // namespace flushpoint
