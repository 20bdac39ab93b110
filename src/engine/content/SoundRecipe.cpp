#include "engine/content/SoundRecipe.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "engine/content/Node.h"
#include "engine/core/Log.h"

namespace flushpoint {

namespace {

/// Longer than any effect or spoken line, and than any tune's loop.
constexpr int kLongestSound = 120;
/// Many times the largest recipe: a tune is rendered note by note to its end, whatever its length says.
constexpr std::uintmax_t kLargestRecipe = 16 * 1024;
/// A few sentences, which the voice speaks in well under the longest sound.
constexpr std::size_t kLongestLine = 600;
/// What sox is asked to do in the game's effects: generators, filters and shapes that keep a sound as long as it
/// was made, and the one effect that adds silence, whose lengths are checked.
const std::set<std::string, std::less<>> kEffects{
    "synth",     "sine",       "square",  "triangle",  "sawtooth", "trapezium",  "exp",       "whitenoise",
    "pinknoise", "brownnoise", "noise",   "tpdfnoise", "pluck",    "amod",       "fmod",      "create",
    "mix",       "fade",       "t",       "h",         "q",        "l",          "p",         "vol",
    "gain",      "tremolo",    "lowpass", "highpass",  "bandpass", "bandreject", "equalizer", "bass",
    "treble",    "overdrive",  "reverb",  "chorus",    "flanger",  "phaser",     "echo",      "compand",
    "norm",      "dcshift",    "pad",     "contrast",  "earwax"};
/// A number, or a pair of them for a sweep, with a unit letter such as the q of a filter's width; or a note.
const std::regex kNumber(R"((-?\d*\.?\d+([-+/:~]\d*\.?\d+)?[a-z%]?)|(%?[A-G]?[#b]?-?\d+([-+/:~]%?[A-G]?[#b]?-?\d+)?))");

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

/// Seconds written plainly, as sox would read them; none for a length written in samples or minutes, or negative.
std::optional<double> Seconds(const std::string& word) {
    double value = -1;
    const char* end = word.data() + word.size();
    if (std::from_chars(word.data(), end, value).ptr != end || !(value >= 0)) return std::nullopt;
    return value;
}

}  // namespace

void CheckSoundRecipe(const std::string& path, const std::string& file) {
    int number = 1;
    const auto refuse = [&](const std::string& why) { throw ContentError(Concat(file, ":", number, ": ", why)); };
    std::error_code error;
    if (std::filesystem::file_size(path, error) > kLargestRecipe)
        refuse(Concat("the recipe is larger than ", kLargestRecipe / 1024, " KiB, more than any sound needs"));
    std::ifstream stream(path);
    number = 0;
    const auto checkChain = [&](const std::vector<std::string>& words, std::size_t from) {
        double padded = 0;
        for (std::size_t at = from; at < words.size(); ++at) {
            const std::string& word = words[at];
            if (std::regex_match(word, kNumber)) continue;
            if (!kEffects.contains(word)) refuse(Concat("\"", word, "\" is no effect that a sound of the game uses"));
            if (word != "pad") continue;
            for (; at + 1 < words.size() && std::regex_match(words[at + 1], kNumber); ++at) {
                const std::optional<double> seconds = Seconds(words[at + 1]);
                if (!seconds) refuse("pad takes plain seconds, at least 0");
                padded += *seconds;
            }
            if (padded > kLongestSound) refuse(Concat("the padding is longer than ", kLongestSound, " seconds"));
        }
    };
    const bool effect = file.ends_with(".sox");
    const bool tune = file.ends_with(".abc");
    bool made = false;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        const std::vector<std::string> words = Words(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        // A level, and a sound's wish to loop, change no length.
        const bool level = words[0] == "peak" && words.size() == 2 && std::regex_match(words[1], kNumber);
        if (!tune && (level || (words[0] == "loop" && words.size() == 1 && effect))) continue;
        if (tune) {
            if (words[0] != "%seconds") continue;
            const std::optional<double> seconds = words.size() == 2 ? Seconds(words[1]) : std::nullopt;
            if (!seconds || *seconds <= 0 || *seconds > kLongestSound)
                refuse(Concat("%seconds must be a plain number above 0 and at most ", kLongestSound));
            made = true;
        } else if (words[0] == "synth" && effect) {
            const std::optional<double> seconds = words.size() > 1 ? Seconds(words[1]) : std::nullopt;
            if (!seconds || *seconds <= 0 || *seconds > kLongestSound)
                refuse(Concat("a synth's length must be plain seconds, above 0 and at most ", kLongestSound));
            checkChain(words, 2);
            made = true;
        } else if (words[0] == "finish") {
            checkChain(words, 1);
        } else if (words[0] == "say" && !effect && words.size() > 1) {
            if (line.size() > kLongestLine) refuse(Concat("the words are longer than ", kLongestLine, " letters"));
            made = true;
        } else if (words[0] == "voice" && !effect) {
            // espeak-ng's own options: a voice, and a pace and pitch within what it reads at sensibly.
            for (std::size_t at = 1; at + 1 < words.size(); at += 2) {
                const std::optional<double> value = Seconds(words[at + 1]);
                if (words[at] == "-v") continue;
                if ((words[at] == "-s" && value && *value >= 80 && *value <= 450) ||
                    (words[at] == "-p" && value && *value <= 99) || (words[at] == "-a" && value && *value <= 200))
                    continue;
                refuse(Concat("the voice takes -v, -s from 80 to 450, -p to 99 and -a to 200, not \"", words[at], " ",
                              words[at + 1], "\""));
            }
            if (words.size() % 2 == 0) refuse("the voice's last option has no value");
        } else {
            refuse(Concat("\"", words[0], "\" is no line of a sound's recipe"));
        }
    }
    number = 1;
    if (!made) refuse(tune ? "the tune must give its %seconds" : effect ? "the sound has no synth" : "nothing to say");
}

}  // namespace flushpoint
