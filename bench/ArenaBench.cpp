#include <benchmark/benchmark.h>

#include "game/level/bosses/BossCombatHandler.h"
#include "game/level/hero/PlayerBehaviour.h"
#include "game/level/hero/PlayerBossCombatHandler.h"
#include "playtest/HeadlessGame.h"
#include "playtest/Profiles.h"

namespace flushpoint {

namespace {

/// One frame of a boss fight in full swing: the boss attacking, its shots in the air, neither side taking harm so
/// that the fight goes on. A frame has to stay well under a millisecond.
void ArenaFrame(benchmark::State& state, const std::string& scene) {
    HeadlessGame game({.scene = scene, .prefs = ProfileFor(scene)});
    const auto hero = game.Find<PlayerBehaviour>();
    game.RunUntil([&] { return static_cast<bool>(hero->GetBossCombatHandler().GetBoss()); }, 20);
    hero->GetHealthHandler().DamageResistance = 100;
    game.Find<BossCombatHandler>()->GetHealthHandler().DamageResistance = 100;
    game.Run(5);
    for (auto _ : state) {
        game.Step();
        if (game.Find<BossCombatHandler>()->GetHealthHandler().IsDead()) state.SkipWithError("the countdown ended");
    }
}

BENCHMARK_CAPTURE(ArenaFrame, Saw, std::string("BossSaw"))->Unit(benchmark::kMicrosecond)->Iterations(1500);
BENCHMARK_CAPTURE(ArenaFrame, Rocket, std::string("BossRocket"))->Unit(benchmark::kMicrosecond)->Iterations(1500);
BENCHMARK_CAPTURE(ArenaFrame, Bathtub, std::string("BossBathtub"))->Unit(benchmark::kMicrosecond)->Iterations(1500);
BENCHMARK_CAPTURE(ArenaFrame, Glitch, std::string("BossGlitch"))->Unit(benchmark::kMicrosecond)->Iterations(1500);
BENCHMARK_CAPTURE(ArenaFrame, GMan, std::string("BossGMan"))->Unit(benchmark::kMicrosecond)->Iterations(1500);
BENCHMARK_CAPTURE(ArenaFrame, Scientist, std::string("BossScientist"))->Unit(benchmark::kMicrosecond)->Iterations(1500);
BENCHMARK_CAPTURE(ArenaFrame, Skull, std::string("BossSkull"))->Unit(benchmark::kMicrosecond)->Iterations(1500);
BENCHMARK_CAPTURE(ArenaFrame, Ter, std::string("BossTer"))->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace

}  // namespace flushpoint
