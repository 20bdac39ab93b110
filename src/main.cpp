/*
 * Reads the command line, opens the save, builds the window and world, and runs the first scene
 * until the window is done. If another copy holds the save, a short notice runs in its place and
 * the exit code is a failure. Other exceptions are printed and end the program the same way.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <random>

#include "engine/adverts/HouseAdverts.h"
#include "engine/assembly/Engine.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Network.h"
#include "engine/platform/Preferences.h"
#include "engine/window/Window.h"

using namespace flushpoint;

namespace {

/// Long enough to read the box twice over, short enough that nothing waits on a copy that cannot play.
constexpr double kSecondCopySeconds = 8;

/// Another copy of the game has the save. Says so in a small window of its own, in the player's language as the save
/// last recorded it, and closes by itself.
int RefuseSecondCopy(const std::string& saveFile, const Preferences::InUse& refusal) {
    std::cerr << refusal.what() << '\n';
    // The notice gets preferences of its own, as the save belongs to the other copy; only the
    // language is carried over, if one was recorded.
    Preferences nothingKept;
    const std::string language = Preferences::Peek(saveFile, Localization::kPreferenceKey);
    if (!language.empty()) nothingKept.Set(Localization::kPreferenceKey, language);
    Content content;
    HouseAdverts adverts;
    Window window({854, 480}, Window::Visibility::Shown);
    // The last argument answers that there is no internet, so the notice makes no real check.
    Engine world({content, nothingKept, adverts, [] { return false; }});
    world.Spawn(Prefab<>{&content.Template("ui/second_copy")}, {});
    window.Run(world, kSecondCopySeconds);
    return EXIT_FAILURE;
}

}  // namespace

// The try spans the whole body, so failures while content, window or world are built also reach
// the handler at the end.
int main(int argc, char** argv) try {
    std::string saveFile = Preferences::DefaultFile();
    std::string windowSize = "1280x720";
    std::string timeServer;
    bool verbose = false;

    CLI::App options("Flushpoint: the toilets have risen. Put them down.", "flushpoint");
    options.add_option("--save", saveFile, "Keep the progress in this file")->type_name("FILE");
    options.add_option("--window", windowSize, "The size of the window")
        ->type_name("WxH")
        ->check(
            [](const std::string& text) { return ParseWindowSize(text) ? "" : "expected a size such as 1280x720"; });
    options.add_option("--time-server", timeServer, "Ask this daytime server instead of the public ones")
        ->type_name("HOST:PORT")
        ->check([](const std::string& text) { return ParseEndpoint(text) ? "" : "expected HOST:PORT"; });
    options.add_flag("--verbose", verbose, "Log the game's progress");
    options.set_version_flag("--version", "Flushpoint " FLUSHPOINT_VERSION);
    options.failure_message(CLI::FailureMessage::help);
    // Returns from main for help, version or a bad argument, before the save is opened.
    CLI11_PARSE(options, argc, argv);
    Log::SetVerbose(verbose);

    // Optional, so that the save can be opened inside the try and still live on after it.
    std::optional<Preferences> opened;
    try {
        opened.emplace(saveFile);
    } catch (const Preferences::InUse& refusal) {
        return RefuseSecondCopy(saveFile, refusal);
    }
    Preferences& preferences = *opened;
    Content content;
    HouseAdverts adverts;
    // The dereference relies on the option's check, which has already turned down any size that
    // does not parse.
    Window window(*ParseWindowSize(windowSize), Window::Visibility::Shown);
    // Declared last, the world is destroyed first, before the window, content and preferences it
    // was given.
    Engine world(
        {content, preferences, adverts, IsInternetReachable, ParseEndpoint(timeServer), std::random_device()()});
    world.LoadScene(0);
    // A step of no length lets the load take effect, so that the next line can tell whether a
    // scene came up.
    world.Advance(0);
    if (world.SceneName().empty()) return EXIT_FAILURE;
    window.Run(world);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
