/*
 * Walks one headless game through its scenes in turn and compares the process's resident memory
 * before and after two hundred loads, so that scenes left behind in memory show as growth.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "playtest/HeadlessGame.h"

namespace flushpoint {

namespace {

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    // The second number in statm is the resident size in pages, hence the multiplication by the
    // page size below.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

TEST(SceneChanges, TwoHundredOfThemLeaveTheMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address checker holds on to freed memory by design";
#endif
    HeadlessGame game;
    const std::vector<std::string>& scenes = HeadlessGame::SharedContent().SceneNames();
    const auto play = [&](int loads) {
        for (int load = 0; load < loads; ++load) {
            // The index wraps round, so the measured loads go through the same list again in the
            // same order.
            game.Load(scenes[load % scenes.size()]);
            game.Run(0.5f);
        }
    };
    // Every scene once first, so that what is parsed once and kept is in.
    play(static_cast<int>(scenes.size()));
    const double before = ResidentMegabytes();
    play(200);
    const double after = ResidentMegabytes();
    RecordProperty("resident_mb_before", std::to_string(before));
    RecordProperty("resident_mb_after", std::to_string(after));
    EXPECT_LT(after - before, 16) << before << " MB before, " << after << " MB after";
}

}  // namespace

}  // namespace flushpoint
