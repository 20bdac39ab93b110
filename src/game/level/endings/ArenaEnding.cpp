#include "game/common/FightOutcome.h"
#include "game/level/hero/PlayerBehaviour.h"
#include "game/services/adverts/AdsHandler.h"
#include "game/services/progression/LevelLoader.h"
#include "game/services/progression/PlayerStatsHandler.h"
#include "game/services/progression/PlayerWallet.h"

namespace flushpoint {

/// What follows the verdict of a boss level. It is won when the boss dies, by the hero's hits or its own countdown,
/// and lost when the hero dies. By then every part of the fight has stood down, the controls among them. A win puts
/// the hero in the win state, pays the boss's chips, shows the boss win screen, raises the hero a level, starts the
/// count of passed levels again and offers an advert, once. A loss is the death screen's, which the hero's death
/// brings, and pays nothing.
class ArenaEnding : public Component {
public:
    static void Describe(Type<ArenaEnding>& type) { type.Field("_player", &ArenaEnding::_player); }

private:
    static constexpr int kChipsForBoss = 500;

    void WhenStarted() override { Listen(FightOutcome::Of(*this).OnDecided, &ArenaEnding::Follow); }

    void Follow(FightOutcome::Verdict verdict) {
        if (verdict != FightOutcome::Verdict::Won) return;
        _player->EnterWinState();
        PlayerWallet::Instance->Add(kChipsForBoss);
        _player->InvokeBossWin();
        PlayerStatsHandler::Instance->UpgradeLevel();
        LevelLoader::Instance->ResetPassedLevelCount();
        AdsHandler::Instance->TryToShowInterstitial();
    }

    Ref<PlayerBehaviour> _player;
};

REGISTER_COMPONENT(ArenaEnding);

}  // namespace flushpoint
