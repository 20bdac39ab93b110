#include <gtest/gtest.h>

#include "engine/effects/LineRenderer.h"
#include "engine/effects/Renderer.h"
#include "support/BossArena.h"

namespace flushpoint {

namespace {

/// Content tags what is about to hurt the hero; while any of it shows, an attack is under way.
bool AttackUnderWay(World& world) {
    const auto marked = [](const Object& object) {
        for (const Object* above = &object; above; above = above->Parent().Get()) {
            if (above->Tag() == "Danger") return true;
        }
        return false;
    };
    for (const MeshRenderer* shape : world.FindAll<MeshRenderer>()) {
        if (marked(shape->Self())) return true;
    }
    for (const LineRenderer* line : world.FindAll<LineRenderer>()) {
        if (line->IsEnabled() && marked(line->Self())) return true;
    }
    return false;
}

class ArenaExit : public testing::Test, public testing::WithParamInterface<const char*>, public BossArena {
public:
    using BossArena::Run;

protected:
    ArenaExit() : BossArena(GetParam()) {}

    /// Plays into the fight, past the boss's first moves, until something is on its way to the hero, and a little
    /// further.
    void IntoAnAttack(float after) {
        ASSERT_TRUE(RunUntilFight());
        Run(3);
        ASSERT_TRUE(RunUntil([this] { return AttackUnderWay(GetWorld()); }, 30)) << GetParam();
        Run(after);
    }
};

// Beams, pools, grenades and summons in flight go with the scene, whether it starts again or gives way to the menu.
TEST_P(ArenaExit, RestartsAndLeavesInTheMiddleOfAnAttack) {
    for (const float after : {0.0f, 0.4f}) {
        IntoAnAttack(after);
        Load(GetParam());
        Run(0.5f);
    }
    IntoAnAttack(0.2f);
    Load("MainMenu");
    Run(1);
    EXPECT_EQ(GetWorld().SceneName(), "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(Bosses, ArenaExit, testing::Values("BossGMan", "BossScientist", "BossSkull", "BossTer"));

}  // namespace

}  // namespace flushpoint
