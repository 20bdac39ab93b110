/*
 * Runs levels frame by frame and checks the audio service's own list of sounds: which clips play,
 * whether they loop and how loud they are. The tests move the world on by kills and runs, then ask
 * Playing again, since a list taken earlier is not updated.
 */
#include "engine/audio/Audio.h"
#include "game/level/enemies/saw/GrobbelTrashCombatHandler.h"
#include "game/level/hero/RouteMovementHandler.h"
#include "support/RouteLevel.h"

namespace flushpoint {

namespace {

/// The first level's sounds, as the game's own sound manager plays them.
class Sounds : public RouteLevel {
protected:
    /// The sounds now playing whose clip begins with the name.
    std::vector<AudioHandle*> Playing(std::string_view clip) {
        std::vector<AudioHandle*> found;
        for (const auto& sound : GetWorld().GetAudio().Sounds()) {
            // These pointers are borrowed from the audio's own handles, so use them at once and
            // ask again after a frame has run.
            if (sound->IsPlaying() && sound->Clip().starts_with(clip)) found.push_back(sound.get());
        }
        return found;
    }
};

TEST_F(Sounds, AnEnemyGurglesOnceAndFlushesOnlyAtItsFirstDeath) {
    const Ref<EnemyCombatHandler> enemy = LivingEnemies().front();
    Step();
    const auto gurgles = Playing("gurgle");
    ASSERT_EQ(gurgles.size(), 1u);
    EXPECT_FALSE(gurgles.front()->Loop) << "this idle sound is marked to play once";

    // The kills come with no frame between them, so repeats within one frame are covered too.
    for (int kill = 0; kill < 3; ++kill) enemy->GetHealthHandler().Kill();
    EXPECT_EQ(Playing("flush").size(), 1u) << "a corpse killed again flushes no more";
}

TEST_F(Sounds, ALoopingIdleSoundFallsSilentAtDeath) {
    Load("Level3");
    const Ref<GrobbelTrashCombatHandler> sawyer = KillUntil<GrobbelTrashCombatHandler>();
    ASSERT_TRUE(sawyer);
    Step();
    ASSERT_EQ(Playing("motor_loop").size(), 1u);
    EXPECT_TRUE(Playing("motor_loop").front()->Loop);
    sawyer->GetHealthHandler().Kill();
    Step();
    EXPECT_TRUE(Playing("motor_loop").empty());
}

TEST_F(Sounds, TheHerosFootstepsAreRaisedAboveTheRest) {
    std::set<float> volumes;
    Run(0.2f);
    ASSERT_TRUE(Hero().GetMovementHandler().IsMoving());
    // The condition never holds, so steps are sampled until the time runs out. If none sounded,
    // the empty set would fail the comparison below.
    RunUntil(
        [&] {
            for (AudioHandle* step : Playing("step")) volumes.insert(step->Volume);
            return false;
        },
        2);
    EXPECT_EQ(volumes, std::set<float>{1.3f});
}

}  // namespace

}  // namespace flushpoint
