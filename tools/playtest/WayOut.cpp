#include "playtest/WayOut.h"

#include "engine/ui/Interface.h"

namespace flushpoint {

namespace {

const std::string kMenu = "MainMenu";
/// The menu's home screen is in use once its play button can be tapped.
constexpr std::string_view kHome = "Home/Play";
/// The buttons that close, go back or go home, first those that shut what covers the others.
constexpr std::array<std::string_view, 8> kWaysOut{"CloseAdvert", "Close", "Dismiss", "LanguagePicker/Confirm",
                                                   "Confirm",     "Menu",  "Back",    "Continue"};
/// A tap needs a moment to open or shut a screen.
constexpr double kSecondsBetweenTries = 0.5;

bool TapWayOut(Hands& hands) {
    return std::ranges::any_of(kWaysOut, [&hands](std::string_view path) { return hands.Tap(path); });
}

}  // namespace

bool FindWayOut(HeadlessGame& game, float seconds) {
    World& world = game.GetWorld();
    Hands& hands = game.GetHands();
    hands.ReleaseAll();
    double nextTry = world.GetTime().real;
    bool escaped = false;
    return game.RunUntil(
        [&] {
            if (world.SceneName() == kMenu && hands.CanReach(kHome)) return true;
            if (world.GetTime().real >= nextTry) {
                nextTry = world.GetTime().real + kSecondsBetweenTries;
                // Escape is tried every other time that no button shows, since it also ends typing into a field.
                if (!TapWayOut(hands) && (escaped = !escaped)) hands.PressKey("Escape");
            }
            game.ConsultPilots(true);
            return false;
        },
        seconds);
}

std::string DescribeScreen(World& world) {
    std::string reachable;
    for (const Control* control : world.FindAll<Control>()) {
        if (!world.GetInterface().ReachablePoint(*control)) continue;
        reachable += Concat(reachable.empty() ? "" : ", ", control->Self().Name());
    }
    return Concat("scene ", world.SceneName(), ", time scale ", world.GetTime().scale,
                  ", reachable: ", reachable.empty() ? "nothing" : reachable);
}

}  // namespace flushpoint
