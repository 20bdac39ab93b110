/*
 * Breaks copies of the shipped content, one way at a time, and checks that CheckContent reports
 * the damage where a person would look for it. Each row of the table gives an edit and the
 * expected message; the loop copies the content folder, lets Break edit the copy and searches the
 * report's errors. The shipped folder itself is only read from.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "playtest/ContentCheck.h"
#include "support/Sandbox.h"
#include "support/ScratchFolder.h"

namespace flushpoint {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;

/// One way of breaking a copy of the shipped content, and what the check must then say.
struct Breakage {
    // Relative to the content folder, with its ending, unlike the place below.
    const char* file;
    /// Replaced by `to` wherever it appears; an empty `from` deletes the file.
    const char* from;
    const char* to;
    /// Where the error points: the file, without its ending, at some line of it, and the object path with the field.
    const char* where;
    // Becomes part of a regular expression, as the place does, so a row may write Level[0-9] where
    // the number does not matter.
    const char* object;
    // Looked for as plain text, so its quotes and dots stand for themselves.
    const char* complaint;
};

// A failed ASSERT leaves this function but not the test, which then goes on to check the copy as
// it is.
void Break(const std::string& folder, const Breakage& breakage) {
    const std::string path = folder + "/" + breakage.file;
    if (std::string(breakage.from).empty()) {
        // remove returns false when there was no such file, so a row whose file has been renamed
        // fails here by name.
        ASSERT_TRUE(std::filesystem::remove(path)) << path;
        return;
    }
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    std::string written = text.str();
    const std::string from = breakage.from;
    // Without this, a row whose text has since changed in the content would leave the copy whole
    // and fail later with a less clear message.
    ASSERT_NE(written.find(from), std::string::npos) << from << " is not in " << path;
    // Searching goes on behind the replacement, because that may contain the text sought: Revived
    // contains Revive, and starting again at the same position would lengthen it for ever.
    for (std::size_t at = 0; (at = written.find(from, at)) != std::string::npos; at += std::strlen(breakage.to)) {
        written.replace(at, from.size(), breakage.to);
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the check reads it.
    std::ofstream(path, std::ios::trunc) << written;
}

// Each of these passed the check once and then broke the game: by names that only the code used, or by values that
// no level can live with.
TEST(ShippedContentCheck, EveryBrokenCopyIsRefusedWithItsPlace) {
    const Breakage breakages[] = {
        {"sounds/bosses/laser2.sox", "", "", "templates/bosses/scientist", "Scientist: _laserSound",
         "no sound \"laser2\""},
        {"animators/heroes/camera_titan.yaml", "FlyWithGrobbel", "FlyWithMonster", "templates/heroes/camera_titan",
         "CameraTitan: CameraManTitanFlyWithGrobbelAttackHandler", "no parameter \"FlyWithGrobbel\""},
        {"animators/health_bar.yaml", "Revive", "Revived", "templates/ui/health_bar",
         "Toilet/HealthBar: HealthBarHandler", "no parameter \"Revive\""},
        {"animators/hero.yaml", "XAxis", "Sideways", "templates/services/skins", "MainMenu/Services/Skins: SkinPrefab",
         "no parameter \"XAxis\""},
        {"scenes/levels/Level5.yaml", "amount: 3}", "amount: 1000000000}", "scenes/levels/Level5",
         "Level5/Waves/Wave1: _amount", "1e+09 is out of range: it must be from 0 to 100"},
        {"templates/bosses/gman.yaml", "_summonPerSpawn: 3", "_summonPerSpawn: 0", "templates/bosses/gman",
         "Gman: _summonPerSpawn", "0 is out of range: it must be from 1 to 100"},
        {"animators/bosses/scientist.yaml", ", end: ..:AttackEnd", "", "templates/bosses/scientist",
         "Scientist: _animator", "calls \"AttackEnd\", which this waits for"},
        {"templates/bosses/grenade.yaml", "_flyTime: 1.6", "_flyTime: 0", "templates/bosses/grenade",
         "Grenade: _flyTime", "0 is out of range: it must be above 0"},
        {"templates/open_world/car_models/wheel.yaml", "mass: 1,", "mass: 0,", "templates/open_world/car_models/wheel",
         "Car1/Car/Body/WheelFrontLeft: mass", "0 is out of range: it must be above 0"},
        {"templates/heroes/camera_woman.yaml", "_damageDivider: 3", "_damageDivider: 0",
         "templates/heroes/camera_woman", "CameraWoman/Drone: _damageDivider",
         "0 is out of range: it must be at least 1"},
        {"game.yaml", "  - Box", "  - Crate", "game", "tags", "the code needs the tag \"Box\""},
        {"templates/enemies/bomber.yaml", "_attackDelay: 2.4", "_attackDelay: 0", "templates/enemies/bomber",
         "Bomber: _attackDelay", "0 is out of range: it must be above 0"},
        {"templates/enemies/summoner.yaml", "_timeBetweenSpawn: 3", "_timeBetweenSpawn: 0",
         "templates/enemies/summoner", "Level[0-9]/Summoning/Summoner: _timeBetweenSpawn",
         "0 is out of range: it must be above 0"},
        {"scenes/levels/Level4.yaml", "least: 2, below: 3", "least: 5, below: 3", "scenes/levels/Level4",
         "Level4/Waves/Wave1: _minAmount", "_minAmount 5 is above _maxAmount 3"},
        // Each group within its cap, and together a hundred thousand.
        {"scenes/levels/Level5.yaml", "  Briefing:",
         "  Horde:\n    repeat: {count: 1000}\n    components: {EnemySpawner: {_spawnPoints: [Wave]}}\n"
         "    children: {Wave: {extends: level/wave, vars: {enemy: enemies/runt, amount: 100}}}\n  Briefing:",
         "scenes/levels/Level5", "Level5/Horde[0-9]*/Wave: _amount", "the whole scene would start 500, above the most"},
        {"sounds/voice/voice_city.say", "", "", "templates/services/voice", "MainMenu/Services/Voice: VoiceActPlayer",
         "no sound \"voice_city\""},
    };
    for (const Breakage& breakage : breakages) {
        SCOPED_TRACE(breakage.complaint);
        // A fresh folder for each row, so that one breakage cannot cause or hide the error of
        // another.
        const ScratchFolder copy;
        std::filesystem::copy(ProjectFolder() + "/content", copy.Path(), std::filesystem::copy_options::recursive);
        Break(copy.Path(), breakage);
        const ContentReport report = CheckContent(copy.Path());
        // For the gman row this matches a message starting with templates/bosses/gman.yaml, a line
        // number, and then Gman: _summonPerSpawn. The number is left open, so moving lines in the
        // content does not break the test.
        const std::string place = Concat("^", breakage.where, "\\.yaml:[0-9]+: ", breakage.object, ": ");
        // One and the same error must have both the place and the complaint; further errors are
        // allowed, as one edit can upset several things.
        EXPECT_THAT(report.errors, Contains(AllOf(ContainsRegex(place), HasSubstr(breakage.complaint))));
    }
}

}  // namespace

}  // namespace flushpoint
