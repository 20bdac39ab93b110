#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/level/hero/PlayerCombatHandler.h"
#include "game/level/input/TempInputCanvas.h"
#include "game/level/screens/DeathCanvasHandler.h"
#include "game/level/screens/WinCanvasHandler.h"
#include "playtest/Pilot.h"

namespace flushpoint {
namespace {

/// Fights along a route as a fair player would: it taps a few times a second and blocks when it sees a warning.
/// It also knows how route and boss levels end.
class RoutePilot : public Pilot {
    static constexpr float kSecondsBetweenTaps = 0.2f;
    /// In a crowd somebody is always winding up, so sooner or later it has to take a hit to deal one.
    static constexpr float kLongestBlock = 1;
    static constexpr float kThreatRange = 4;

    bool Applies(World& world) override {
        if (!_hero) _hero = world.Find<PlayerBehaviour>();
        return static_cast<bool>(_hero);
    }

    void Act(World& world, Hands& hands) override {
        const float delta = world.GetTime().delta;
        // The fight is seen by the enemy that the hero faces.
        const bool fighting = GetEyes().Notices(world, _hero->GetCombatHandler().GetCurrentEnemy().Get(),
                                                _hero->GetCombatHandler().InCombatState());
        const bool blocks = fighting && _blockedFor < kLongestBlock && SeesWarning(world);
        hands.HoldKey("K", blocks);
        if (blocks) _blockedFor += delta;
        const Ref<TempInputCanvas> claw = world.Find<TempInputCanvas>();
        const bool clawed = GetEyes().Notices(world, claw.Get(), static_cast<bool>(claw));
        if (!_taps.Tick(delta, kSecondsBetweenTaps)) return;

        if (clawed) {
            hands.TapAt(world.GetDisplay().size / 2.0f);
        } else if (fighting && !blocks) {
            hands.Tap("Attack");
            _blockedFor = 0;
        }
    }

    std::optional<Outcome> Result(World& world) override {
        if (world.Find<WinCanvasHandler>()) return Outcome::Won;
        if (world.Find<DeathCanvasHandler>()) return Outcome::Lost;
        return std::nullopt;
    }

    /// Every warning is looked at, so that each is noticed in its own time.
    bool SeesWarning(World& world) const {
        bool sees = false;
        for (const EnemyCombatHandler* enemy : world.FindAll<EnemyCombatHandler>()) {
            const Ref<Object> warning = enemy->Self().Find("Warning");
            if (!warning || Distance(enemy->Position(), _hero->Position()) >= kThreatRange) continue;
            sees = GetEyes().Notices(world, *warning) || sees;
        }
        return sees;
    }

    Ref<PlayerBehaviour> _hero;
    PeriodicTimer _taps;
    float _blockedFor = 0;
};

REGISTER_PILOT(RoutePilot);

}  // namespace
}  // namespace flushpoint
