/*
 * Turns the command line into one task and runs it: listing scenes, checking content, playing one
 * scene, playing the campaign or sweeping the scenes. main collects the settings in a Request and
 * the task's own options, and CLI11 refuses malformed values while parsing, which the conversions
 * after it rely on. The playing tasks print JSON to standard output. Their exit code goes by the
 * errors logged, not by whether the bot won. Watch hooks into a game before it plays, so that
 * frame times and pictures are gathered while it runs.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/platform/Network.h"
#include "playtest/Campaign.h"
#include "playtest/ContentCheck.h"
#include "playtest/HeadlessGame.h"
#include "playtest/Photographer.h"
#include "playtest/Profiles.h"
#include "playtest/Stopwatch.h"
#include "playtest/Sweep.h"

using namespace flushpoint;

namespace {

// Only Play reads all of these. A sweep takes just the game, bot and seconds from here, and the
// campaign gets its bot through its own options.
struct Request {
    GameOptions game;
    Bot bot = Bot::Play;
    float seconds = 300;
    float linger = 0;
    std::vector<std::string> taps;
    std::string typed;
    std::string shotFolder;
    // Measured on the game's clock, not the wall clock, so the pictures are spaced alike however
    // fast the game runs.
    double shotInterval = 2;
    bool gizmos = false;
    Reaction reaction;
};

/// "LO-HI" in seconds, the quicker first.
std::optional<Reaction> ParseReaction(const std::string& text) {
    // The first dash splits the text, so a sign or a negative exponent cannot be used: "-1-2"
    // leaves nothing before the dash and "1e-1-2" leaves "1e", and both are refused.
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) return std::nullopt;
    try {
        std::size_t used = 0;
        const double quickest = std::stod(text.substr(0, dash), &used);
        // std::stod stops quietly at the first character it cannot use, so the count shows whether
        // the whole half was a number. For "0.35-0.6" the dash is at 4 and 4 characters are used;
        // after it, 3 are used of 8 - 4 - 1 = 3.
        if (used != dash) return std::nullopt;
        const double slowest = std::stod(text.substr(dash + 1), &used);
        if (used != text.size() - dash - 1) return std::nullopt;
        // Written as a negated whole because std::stod accepts "nan": every comparison with it is
        // false, so it is refused here, where tests for the opposite would let it through.
        if (!(quickest >= 0 && quickest <= slowest && slowest <= 10)) return std::nullopt;
        return Reaction{quickest, slowest};
    } catch (const std::logic_error&) {
        // Both of std::stod's exceptions, for no number and for one out of range, are logic errors
        // and end here.
        return std::nullopt;
    }
}

// Keeps three decimals: 1.23456 becomes 1235 / 1000 = 1.235.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

int ListScenes() {
    for (const std::string& name : HeadlessGame::SharedContent().SceneNames()) std::cout << name << '\n';
    return EXIT_SUCCESS;
}

int ReportOnContent(const std::string& folder) {
    const ContentReport report = CheckContent(folder);
    for (const std::string& name : report.unusedComponents) std::cout << "no content uses " << name << '\n';
    // Empties the buffer before errors are logged, so that the names come first where both end up
    // on one terminal.
    std::cout.flush();
    for (const std::string& error : report.errors) Log::Error(error);
    const std::size_t errors = report.errors.size();
    std::cout << report.filesChecked << " files checked, " << errors << (errors == 1 ? " error\n" : " errors\n");
    // Unused components are only mentioned; errors alone make the check fail.
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Takes its own copy of the times, since sorting would otherwise lose the caller's frame order.
void AddFrameTimes(nlohmann::ordered_json& report, std::vector<double> times) {
    // Without a frame, a single zero keeps the mean from dividing by zero and the index below from
    // running past the end.
    if (times.empty()) times.push_back(0);
    std::ranges::sort(times);
    report["sim_ms"] = Rounded(std::reduce(times.begin(), times.end()) / static_cast<double>(times.size()));
    // The index stays below the size: 200 frames give 198, the second slowest, while 50 give 49,
    // the slowest.
    report["sim_ms_p99"] = Rounded(times[times.size() * 99 / 100]);
}

/// Notes how long each frame took to simulate and, if pictures were asked for, takes one every so often. Taking them
/// changes nothing in the game: a play that is watched plays as one that is not.
void Watch(Stage& game, const Request& request, std::optional<Photographer>& photographer,
           std::vector<double>& frameTimes) {
    // The photographer lives in the caller's optional, which stays empty when no folder was given;
    // that emptiness is what the hook tests.
    if (!request.shotFolder.empty()) photographer.emplace(request.shotFolder, request.game.window, request.gizmos);
    const Time& time = game.GetWorld().GetTime();
    // The hook holds references, so the request, photographer and frame times must outlive every
    // frame the game runs. The due time belongs to the hook itself, which is why the lambda is
    // mutable; the first picture comes one interval after this call.
    game.afterFrame = [&time, &game, &request, &photographer, &frameTimes,
                       nextShot = time.real + request.shotInterval](double milliseconds) mutable {
        frameTimes.push_back(milliseconds);
        if (!photographer || time.real < nextShot) return;
        photographer->Shoot(game.GetWorld());
        // Steps from the time the picture was due, not from when it was taken, so lateness does
        // not add up: with an interval of 2, a picture due at 2 but taken at 2.01 is followed by
        // one due at 4. An interval shorter than a frame gives one picture a frame.
        nextShot += request.shotInterval;
    };
}

// Taps and types first, then lets the bot play. The game is gone once this returns, so its
// preferences are copied into the report, and the error count is left at zero for the caller to
// fill in, which keeps its place in the order of keys.
nlohmann::ordered_json Play(const Request& request) {
    HeadlessGame game(request.game);
    game.SetReaction(request.reaction);
    // A reference to the running clock, so each later read of it gives the current time.
    const Time& time = game.GetWorld().GetTime();
    std::optional<Photographer> photographer;
    std::vector<double> frameTimes;
    Watch(game, request, photographer, frameTimes);
    for (const std::string& path : request.taps) {
        game.Run(1);
        // A screen that is still coming in gets a few seconds more.
        game.RunUntil([&] { return game.GetHands().CanReach(path); }, 3);
        // A control that stays out of reach is logged as an error, but the remaining taps and the
        // play still go ahead.
        if (game.Tap(path)) {
            Log::Debug(Concat("tapped ", path));
        } else {
            Log::Error(Concat("no control \"", path, "\" can be reached"));
        }
    }
    if (!request.typed.empty()) {
        game.GetHands().Type(request.typed);
        game.GetHands().PressKey("Return");
        game.Run(1);
    }
    // Taken after the taps and typing, so the reported seconds leave them out. The frame times do
    // include them, since the hook was set earlier.
    const double start = time.real;
    const Outcome outcome = game.Play(request.bot, request.seconds, request.linger);
    nlohmann::ordered_json report{{"outcome", NameOf(outcome)},
                                  {"seconds", Rounded(time.real - start)},
                                  {"errors", 0},
                                  {"load_ms", Rounded(game.LoadMilliseconds())}};
    // Summed up before the wait for the end screen, whose frames therefore do not count.
    AddFrameTimes(report, frameTimes);

    // A last picture is taken whatever the interval, so a play shorter than one interval still
    // leaves one. With a linger of 0.25 the game runs another 0.75 seconds first; after a timeout
    // there is no end screen to wait for.
    if (photographer) {
        // The end screen takes a moment to come up, which lingering has given it already.
        if (outcome != Outcome::Timeout && request.linger < 1) game.Run(1 - request.linger);
        photographer->Shoot(game.GetWorld());
        report["draw_ms"] = Rounded(photographer->MeanDrawMilliseconds());
        report["triangles"] = photographer->MostTriangles();
    }
    // Starts as an object so that an empty save prints as {} and not null. This refers into the
    // report, whose ordered keys sit in a vector: adding another key to the report while it is in
    // use could leave it dangling.
    auto& prefs = report["prefs"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : game.Prefs().All()) {
        // Visiting the variant stores each preference as its own JSON type instead of turning them
        // all into text.
        std::visit([&entry = prefs[key]](const auto& held) { entry = held; }, value);
    }
    return report;
}

int ReportOnPlay(const Request& request) {
    nlohmann::ordered_json report = Play(request);
    // Counted only now, since shutting the game down can go wrong too.
    report["errors"] = Log::ErrorCount();
    // Prints on one line. By default dump throws on text that is not valid UTF-8, which a
    // preference might hold; this handler puts a replacement character there instead.
    std::cout << report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// A line for each play, then the JSON report of the whole game.
int ReportOnCampaign(const Request& request, const Campaign::Options& options) {
    // A copy, because the request is const and the campaign starts from the menu whatever scene it
    // names.
    GameOptions game = request.game;
    game.scene = "MainMenu";
    HeadlessGame headless(game);
    headless.SetReaction(request.reaction);
    std::optional<Photographer> photographer;
    std::vector<double> frameTimes;
    Watch(headless, request, photographer, frameTimes);
    Campaign campaign(headless, options);
    const Time& time = headless.GetWorld().GetTime();
    const double start = time.real;
    int plays = 0;
    const Outcome outcome = campaign.Run([&plays](const CampaignPlay& play) {
        ++plays;
        std::array<char, 160> line{};
        // snprintf cuts a line that would overflow the array and still ends it with a null.
        std::snprintf(line.data(), line.size(),
                      "%3d %-13s %-7s %6.1f s  left %3d%%  chips %5d  level %2d  %-13s damage %2d  health %2d", plays,
                      play.scene.c_str(), NameOf(play.outcome), play.seconds, play.healthLeft, play.chips,
                      play.playerLevel, play.hero.c_str(), play.damageLevel, play.healthLevel);
        // Flushed at each play, so that progress shows during a long campaign.
        std::cout << line.data() << std::endl;
    });
    nlohmann::ordered_json report{{"outcome", NameOf(outcome)},
                                  {"scene", campaign.LastScene()},
                                  {"plays", plays},
                                  {"most_tries", campaign.MostTries()},
                                  {"plays_for_chips", campaign.PlaysForChips()},
                                  {"seconds", Rounded(time.real - start)},
                                  {"errors", Log::ErrorCount()}};
    // Listed only when time ran out with something still unreached; otherwise the key is absent.
    if (outcome == Outcome::Timeout && !campaign.Unreached().empty()) report["unreached"] = campaign.Unreached();
    std::cout << report.dump() << '\n';
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// A JSON line for each play, then one for the whole sweep.
int ReportOnSweep(const Request& request, Sweep::Options options) {
    // These three come from the general options and replace whatever the sweep's options held; the
    // rest was set by main.
    options.game = request.game;
    options.bot = request.bot;
    options.secondsPerPlay = request.seconds;
    const Stopwatch stopwatch;
    // Serves only as a running sum of seconds, checks and stuck moments. Its errors stay unused,
    // as the report takes the log's count, which covers the whole run.
    SweepPlay total;
    const int plays = Sweep(options).Run([&total](const SweepPlay& play) {
        total.seconds += play.seconds;
        total.checks += play.checks;
        total.stuck += play.stuck;
        const nlohmann::ordered_json line{
            {"scene", play.scene},   {"hero", play.hero},   {"seed", play.seed},    {"seconds", Rounded(play.seconds)},
            {"checks", play.checks}, {"stuck", play.stuck}, {"errors", play.errors}};
        std::cout << line.dump() << std::endl;
    });
    const nlohmann::ordered_json report{{"plays", plays},
                                        {"seconds", Rounded(total.seconds)},
                                        {"checks", total.checks},
                                        {"stuck", total.stuck},
                                        {"errors", Log::ErrorCount()},
                                        {"wall_seconds", Rounded(stopwatch.Milliseconds() / 1000)}};
    std::cout << report.dump() << '\n';
    // A pattern that matches no scene leads to no plays, which counts as failure so that a
    // mistyped name does not pass.
    return Log::ErrorCount() == 0 && plays > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Compares the host as text without looking it up, so other names or addresses for this machine
// are refused, as is an endpoint that did not parse.
bool IsLoopback(const std::optional<Endpoint>& server) {
    return server && (server->host == "127.0.0.1" || server->host == "localhost" || server->host == "::1");
}

}  // namespace

// The try covers the whole body, so an exception from parsing a pattern or loading content ends in
// a message and a failing exit code.
int main(int argc, char** argv) try {
    // Both checks the --bot value and translates it, so a bot added here is accepted and found
    // without further change.
    const std::map<std::string, Bot> bots{
        {"play", Bot::Play}, {"idle", Bot::Idle}, {"monkey", Bot::Monkey}, {"person", Bot::Person}};
    Request request;
    std::string bot = "play";
    std::string windowSize = "1280x720";
    std::string timeServer;
    std::string reaction;
    std::string contentFolder;
    std::vector<std::string> prefs;
    bool list = false;
    bool profile = false;
    bool verbose = false;
    bool campaign = false;
    Campaign::Options campaignOptions;
    Sweep::Options sweepOptions;
    std::string sweptScenes;

    CLI::App options("Plays Flushpoint without a window, faster than real time.", "playtest");
    // Exactly one option of this group must be given, so the tests after parsing can come in any
    // order.
    CLI::App& task = *options.add_option_group("Task")->require_option(1);
    task.add_option("--scene", request.game.scene, "Play this scene and print a JSON report")->type_name("NAME");
    task.add_flag("--list", list, "Print the names of the scenes");
    task.add_flag("--campaign", campaign,
                  "Play the whole game from a new save, shopping in the menu between plays, and print a line for each");
    // The value may be left out, so the string cannot tell whether the sweep was asked for. The
    // option pointer is kept for that, and for the options that need it.
    auto* sweep =
        task.add_option("--every-scene", sweptScenes,
                        "Play every scene whose name matches, or all, for --seconds each, and print a line for each; "
                        "at random moments a copy of the game must find its way back to the menu")
            ->expected(0, 1)
            ->type_name("[REGEX]");
    const auto* check = task.add_option("--check-content", contentFolder, "Load all the content and print its mistakes")
                            ->expected(0, 1)
                            ->type_name("[DIR]");
    options.add_option("--bot", bot, "Who plays")->check(CLI::IsMember(bots))->capture_default_str();
    options.add_option("--seed", request.game.seed, "The same seed plays the same game")->capture_default_str();
    options.add_option("--fps", request.game.fps, "Frames to a second")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    options.add_option("--seconds", request.seconds, "The time limit")
        ->check(CLI::Range(0.0, 1e6))
        ->capture_default_str();
    options.add_option("--linger", request.linger, "Play on, hands off, for so many seconds once the game has ended")
        ->check(CLI::Range(0.0, 1e6))
        ->capture_default_str();
    // A CLI11 check returns an error message, and an empty one means that the value is accepted.
    options.add_option("--pref", prefs, "Put this in the save first")
        ->type_name("KEY=VALUE")
        ->check([](const std::string& text) { return text.find('=') != text.npos ? "" : "expected KEY=VALUE"; });
    options
        .add_option("--reaction", reaction,
                    "The person's reaction time is drawn between these seconds (0.35-0.6 unless given)")
        ->type_name("LO-HI")
        ->check([](const std::string& text) { return ParseReaction(text) ? "" : "expected seconds such as 0.35-0.6"; });
    options.add_flag("--profile", profile, "Start from the scene's save in tools/playtest/profiles.yaml");
    options.add_option("--save", request.game.saveFile, "Use this save instead of a throw-away one")->type_name("FILE");
    options
        .add_option("--tap", request.taps,
                    "Tap these controls, a second apart or once they show, before the bot starts")
        ->type_name("NAME");
    options.add_option("--type", request.typed,
                       "Type this after the taps, into the field they chose, and press Return");
    options.add_option("--shots", request.shotFolder, "Save screenshots here")->type_name("DIR");
    options.add_option("--shot-every", request.shotInterval, "Seconds between screenshots")
        ->check(CLI::Range(0.001, 1e6))
        ->capture_default_str();
    options.add_flag("--gizmos", request.gizmos, "Show the components' wire shapes in screenshots");
    options.add_option("--window", windowSize, "The size of the screen")
        ->type_name("WxH")
        ->check(
            [](const std::string& text) { return ParseWindowSize(text) ? "" : "expected a size such as 1280x720"; });
    options.add_option("--time-server", timeServer, "A daytime server on this machine")
        ->type_name("HOST:PORT")
        ->check(
            [](const std::string& text) { return IsLoopback(ParseEndpoint(text)) ? "" : "expected 127.0.0.1:PORT"; });
    options
        .add_flag_callback(
            "--never-upgrade", [&campaignOptions] { campaignOptions.buysUpgrades = false; },
            "In the campaign, buy neither upgrades nor heroes")
        ->needs(options.get_option("--campaign"));
    options.add_flag("--every-hero", sweepOptions.everyHero, "Play each scene with every hero, not one in turn")
        ->needs(sweep);
    options
        .add_option("--check-every", sweepOptions.secondsBetweenChecks,
                    "Mean seconds of play between two looks for a way out")
        ->check(CLI::Range(0.1, 1e6))
        ->capture_default_str()
        ->needs(sweep);
    options.add_option("--leave-within", sweepOptions.secondsToLeave, "Seconds that the way back to the menu may take")
        ->check(CLI::Range(1.0, 1e6))
        ->capture_default_str()
        ->needs(sweep);
    options.add_flag("--verbose", verbose, "Log the game's progress");
    options.failure_message(CLI::FailureMessage::help);
    // Returns from main on a bad command line and also after printing help, so what follows sees
    // only values that passed their checks.
    CLI11_PARSE(options, argc, argv);
    Log::SetVerbose(verbose);

    if (list) return ListScenes();
    if (*check) return ReportOnContent(contentFolder.empty() ? ProgramFolder() + "/content" : contentFolder);

    request.bot = bots.at(bot);
    // Dereferenced without a test because the option's check already parsed the same text.
    if (!reaction.empty()) request.reaction = *ParseReaction(reaction);
    request.game.window = *ParseWindowSize(windowSize);
    request.game.timeServer = ParseEndpoint(timeServer);
    // A sweep has no single scene to look up here, so it is told to pick the profile for each
    // scene itself.
    if (profile && !*sweep) request.game.prefs = ProfileFor(request.game.scene);
    // Applied after the profile, so a preference given by hand wins over it, and the last wins
    // when a key is repeated.
    for (const std::string& pref : prefs) {
        // Splits at the first equals sign, so the value may hold more: "a=b=c" sets a to "b=c".
        const std::size_t equals = pref.find('=');
        request.game.prefs[pref.substr(0, equals)] = ParsePreference(pref.substr(equals + 1));
    }
    if (campaign) {
        campaignOptions.bot = request.bot;
        return ReportOnCampaign(request, campaignOptions);
    }
    if (*sweep) {
        // A malformed pattern throws here and is reported by the handler at the end.
        sweepOptions.scenes = std::regex(sweptScenes);
        sweepOptions.profile = profile;
        return ReportOnSweep(request, sweepOptions);
    }
    return ReportOnPlay(request);
} catch (const std::exception& failure) {
    // Goes to standard error, which keeps the message out of the reports on standard output.
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
