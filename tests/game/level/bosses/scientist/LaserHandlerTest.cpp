/*
 * Checks in a small scene that a laser beam's line, end marker and glow follow its carrier, its
 * target point and its switch, reading them one step after each change.
 */
#include "engine/effects/LineRenderer.h"
#include "game/level/bosses/scientist/LaserHandler.h"
#include "support/Sandbox.h"

namespace flushpoint {

namespace {

/// The scientist's shipped beam, on a mast that moves.
class Laser : public ShippedSandbox {
protected:
    Laser() {
        Play("children: {Mast: {children: {Beam: {extends: bosses/scientist_laser}}}}");
        laser = Get<LaserHandler>("Mast/Beam");
    }

    const LineRenderer& Line() { return Get<LineRenderer>("Mast/Beam"); }

    Ref<LaserHandler> laser;
};

TEST_F(Laser, TheBeamRunsFromItsCarrierToItsPointWithTheMarkerAtTheEnd) {
    laser->TurnLaser(true);
    // The point stays put while the mast shifts by about 4.47, so a start left over from the first
    // pass would fail.
    for (const Vec3 mast : {Vec3(0), Vec3(4, 0, -2)}) {
        At("Mast").SetPosition(mast);
        laser->SetLaserPoint(Vec3(1, 0, 6));
        Step();
        EXPECT_LT(Distance(Line().points.at(0), At("Mast/Beam").Position()), 1e-4f) << "the start follows the mast";
        EXPECT_LT(Distance(At("Mast/Beam/Hit").Position(), Vec3(1, 0, 6)), 1e-4f);
    }
}

TEST_F(Laser, SwitchedOffItHidesItsGlowAndSparksWithIt) {
    // On comes first, so the second pass sees lit parts go out.
    for (const bool on : {true, false}) {
        laser->TurnLaser(on);
        Step();
        EXPECT_EQ(Line().IsEnabled(), on);
        EXPECT_EQ(At("Mast/Beam/Flare").IsActive(), on);
        EXPECT_EQ(At("Mast/Beam/Hit").IsActive(), on);
    }
}

}  // namespace

}  // namespace flushpoint
