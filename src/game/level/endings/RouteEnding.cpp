#include "game/common/FightOutcome.h"
#include "game/level/hero/PlayerBehaviour.h"
#include "game/services/adverts/AdsHandler.h"
#include "game/services/progression/LevelLoader.h"
#include "game/services/progression/PlayerStatsHandler.h"
#include "game/services/progression/PlayerWallet.h"

namespace flushpoint {

/// What follows the verdict of a route level. The hero decides it: won at the route's end, lost at its death. By
/// then every part of the fight has stood down, the controls among them. A win shows the win screen, pays its chips,
/// raises the hero a level, counts the level as passed and offers an advert, once. A loss is the death screen's,
/// which the hero's death brings, and pays nothing.
class RouteEnding : public Component {
public:
    static void Describe(Type<RouteEnding>& type) { type.Field("_player", &RouteEnding::_player); }

private:
    static constexpr int kChipsForLevel = 100;

    void WhenStarted() override { Listen(FightOutcome::Of(*this).OnDecided, &RouteEnding::Follow); }

    void Follow(FightOutcome::Verdict verdict) {
        if (verdict != FightOutcome::Verdict::Won) return;
        _player->InvokeWin();
        PlayerWallet::Instance->Add(kChipsForLevel);
        PlayerStatsHandler::Instance->UpgradeLevel();
        LevelLoader::Instance->IncreasePassedLevelCount();
        AdsHandler::Instance->TryToShowInterstitial();
    }

    Ref<PlayerBehaviour> _player;
};

REGISTER_COMPONENT(RouteEnding);

}  // namespace flushpoint
