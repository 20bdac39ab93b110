/*
 * Indexes a folder of content and serves what is in it by name. The constructor reads the
 * settings, walks the folder to collect names, pictures and sounds, and then reads the texts,
 * while scenes, templates and animators are parsed on demand. For these, Compiled asks Merged,
 * which asks ParseFile and follows "extends" from file to file; both keep their results. Mistakes
 * in files are thrown as errors that name the place, so much of the code here is checks.
 */
#include "engine/content/Content.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/Inheritance.h"
#include "engine/content/SoundRecipe.h"
#include "engine/core/Log.h"

namespace flushpoint {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMostLayers = 32;
/// Many times the largest file of the game. One beyond it is a slip, such as a list pasted a thousand times over, and
/// reading it would hold the start for a minute and fill the memory.
constexpr std::uintmax_t kLargestFile = 1024 * 1024;
/// The menu draws its icons as it opens, so one larger than this would hold it up. Ours are under 2 KiB.
constexpr std::uintmax_t kLargestPicture = 64 * 1024;
/// The most that an icon may state as its width or height, which an image may take as its size on the screen.
constexpr float kWidestPicture = 4096;

/// Refuses what is not a regular file, such as a FIFO, whose reading would wait for ever, or is larger than content
/// ever needs, before anything reads it.
void CheckReadable(const fs::path& path, const std::string& file) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::is_regular_file(status)) throw ContentError(Concat(file, ":1: this is not a regular file"));
    // If the size cannot be read, file_size returns the largest uintmax_t, so that file is refused
    // too.
    if (fs::file_size(path, error) > kLargestFile) {
        throw ContentError(Concat(file, ":1: the file is larger than ", kLargestFile / 1024 / 1024,
                                  " MiB, more than content ever needs"));
    }
}

/// Checks that an icon is an SVG the interface can draw at once, and gives the size that it states.
Vec2 ReadPictureSize(const fs::path& path, const std::string& file) {
    const auto refuse = [&file](const std::string& why) { throw ContentError(Concat(file, ":1: ", why)); };
    if (fs::file_size(path) > kLargestPicture) {
        refuse(Concat("the picture is larger than ", kLargestPicture / 1024, " KiB, too large to draw in time"));
    }
    std::ifstream stream(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    // The opening tag comes first, with nothing before it, since the interface reads the size from it.
    const std::size_t tagEnd = text.find('>');
    if (!text.starts_with("<svg ") || tagEnd == std::string::npos || text.find("</svg>") == std::string::npos) {
        refuse("the picture is not a whole SVG, from <svg to </svg>");
    }
    const std::string_view tag = std::string_view(text).substr(0, tagEnd);
    const auto stated = [&](const std::string& name) {
        // The leading space keeps "stroke-width" from being taken for "width".
        const std::string attribute = Concat(" ", name, "=\"");
        const std::size_t at = tag.find(attribute);
        float value = 0;
        if (at == std::string::npos ||
            std::from_chars(tag.data() + at + attribute.size(), tag.data() + tag.size(), value).ec != std::errc() ||
            !(value > 0 && value <= kWidestPicture)) {
            refuse(Concat("the picture must state its ", name, ", above 0 and at most ",
                          static_cast<int>(kWidestPicture)));
        }
        return value;
    };
    return {stated("width"), stated("height")};
}

Color ParseColor(const Source& source) {
    const std::string& text = source.Text();
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // The length allows exactly six digits, and the parse must reach the end, so "#ff88zz" fails.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        source.Fail("expected a colour such as \"#ff8800\"");
    }
    // "#ff8800" splits into 255, 136 and 0, which become 1, about 0.53 and 0.
    return {Vec3(value >> 16, (value >> 8) & 255, value & 255) / 255.0f};
}

/// "templates/enemies/claw_toilet" makes objects called "ClawToilet".
std::string ObjectName(const std::string& file) {
    std::string name;
    bool wordBegins = true;
    for (const unsigned char letter : fs::path(file).filename().string()) {
        if (letter != '_') name += static_cast<char>(wordBegins ? std::toupper(letter) : letter);
        wordBegins = letter == '_';
    }
    return name;
}

}  // namespace

// Follows the link that Linux keeps to the running program, so the result does not depend on the
// working directory.
std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

Content::Content(const std::string& folder) : _folder(folder) {
    if (!fs::is_regular_file(_folder + "/game.yaml")) throw ContentError(folder + " holds no game.yaml");
    // Comes before the walk, since AddName sorts scenes by _firstScene, and before the texts,
    // since ReadTexts needs the language codes.
    ReadSettings();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_folder)) {
        const fs::path& path = entry.path();
        const std::string name = path.lexically_relative(_folder).replace_extension();
        if (entry.is_directory()) continue;
        CheckReadable(path, path.lexically_relative(_folder));
        if (path.extension() == ".yaml") {
            AddName(name);
        } else if (path.extension() == ".svg" && name.starts_with("icons/")) {
            // Pictures keep their path below "icons/", so "icons/ui/heart.svg" is known as
            // "ui/heart".
            _pictures[name.substr(name.find('/') + 1)] = ReadPictureSize(path, name + ".svg");
        } else if (path.extension() == ".sox" || path.extension() == ".say" || path.extension() == ".abc") {
            // Sounds are known by their bare file name, so two of them clash even in different
            // folders or with different extensions.
            if (!_sounds.insert(path.stem()).second) throw ContentError(name + ": another sound has this name");
            CheckSoundRecipe(path, path.lexically_relative(_folder));
        }
    }
    // The texts wait until the walk is over, when all the names are known.
    for (const auto& [name, text] : _files) {
        if (name.starts_with("locale/")) ReadTexts(ParseFile(name));
    }
    if (!HasScene(_firstScene)) throw ContentError(Concat("game.yaml:1: there is no scene \"", _firstScene, "\""));
}

Content::~Content() = default;

void Content::ReadSettings() {
    const Node game = ParseFile("game");
    const Source settings(game, *this);
    settings.AllowOnly({"firstScene", "layers", "tags", "languages"});
    _firstScene = settings.Get<std::string>("firstScene", "");
    _layers = settings.Get<std::vector<std::string>>("layers", {});
    if (_layers.empty() || _layers.size() > kMostLayers) settings.FieldOrSelf("layers").Fail("expected 1 to 32 layers");
    _tags = settings.Get<std::vector<std::string>>("tags", {});
    // Tags that the code relies on must be declared, so that a missing one shows at the start.
    for (const TagName& tag : CodeTags()) {
        if (!Has(AssetKind::Tag, tag))
            settings.FieldOrSelf("tags").Fail(Concat("the code needs the tag \"", tag, "\""));
    }
    if (!settings.Has("languages")) settings.Fail("languages are required");
    for (const Source& language : settings.FieldOrSelf("languages").Entries()) {
        // The order of the languages in the settings is the order of the translations of each
        // text.
        _languageCodes.push_back(language.Key());
        _languages.push_back(language.Text());
    }
    if (_languages.empty()) settings.Fail("languages are required");

    const Node palette = ParseFile("palette");
    for (const Source& color : Source(palette, *this).Entries()) _palette[color.Key()] = ParseColor(color);
}

void Content::ReadTexts(const Node& file) {
    for (const Source& text : Source(file, *this).Entries()) {
        std::vector<std::string> translations;
        for (const std::string& code : _languageCodes) {
            if (!text.Has(code)) text.Fail(Concat("the text is missing in \"", code, "\""));
            translations.push_back(text.FieldOrSelf(code).Text());
        }
        // All the known languages have been found by now, so a different count means that there is
        // one more.
        if (text.Entries().size() != translations.size()) text.Fail("the text has an unknown language");
        // Keys are shared by all the files under "locale/", so a key may appear in one of them
        // alone.
        if (!_texts.emplace(text.Key(), std::move(translations)).second) text.Fail("another text has this key");
    }
}

// Registers a file without its text, and does nothing for a name already known. A scene is also
// listed by its bare file name, so "scenes/a/boss" and "scenes/b/boss" clash.
void Content::AddName(const std::string& name) {
    if (!_files.emplace(name, std::nullopt).second || !name.starts_with("scenes/")) return;
    const std::string scene = fs::path(name).filename();
    if (!_sceneFiles.emplace(scene, name).second) throw ContentError(name + ".yaml:1: another scene has this name");
    _sceneNames.push_back(scene);
    // The first scene is compared as an empty text, which puts it ahead of the others; the rest
    // are in alphabetical order.
    std::ranges::sort(_sceneNames, {}, [this](const std::string& each) { return each == _firstScene ? "" : each; });
}

// Supplies or replaces the text of a file in memory. Results that Merged or Compiled already hold
// are not renewed, so it must come before the first use of the name.
void Content::AddFile(const std::string& name, std::string yaml) {
    AddName(name);
    _files[name] = std::move(yaml);
}

Node Content::ParseFile(const std::string& name) const {
    const std::string file = name + ".yaml";
    // A text held in memory goes before the file on disk; a name without one is read from the
    // folder.
    if (const auto known = _files.find(name); known != _files.end() && known->second) {
        return Node::Parse(*known->second, file);
    }
    // Checked here too, since the settings and the palette are read before the walk reaches their
    // files.
    CheckReadable(_folder + "/" + file, file);
    std::ifstream stream(_folder + "/" + file);
    if (!stream) throw ContentError(file + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return Node::Parse(text.str(), file);
}

// Gives a file with its "extends" worked out, making it at the first request. Errors about the
// name itself are reported at wantedAt, the node that asked for it.
const Node& Content::Merged(const std::string& name, const Node& wantedAt) {
    if (const auto known = _merged.find(name); known != _merged.end()) return known->second;
    if (!_files.contains(name)) wantedAt.Fail(Concat("there is no ", name, ".yaml"));
    // If a extends b and b extends a, then a is still in the list when it is asked for again.
    // Without this check the recursion would not end.
    if (std::ranges::count(_beingMerged, name) > 0) wantedAt.Fail(Concat(name, " extends itself"));

    _beingMerged.push_back(name);
    // A shared_ptr runs its deleter even when it holds null, so the name leaves the list on every
    // way out, errors included.
    const std::shared_ptr<void> leave(nullptr, [this](void*) { _beingMerged.pop_back(); });
    Node root = ParseFile(name);
    // An empty file is a slip, such as one written out half-way: a scene meant to be bare says `children: {}`.
    if (root.kind == Node::Kind::Null) {
        root.line = 1;
        root.Fail("the file is empty");
    }
    root.key = ObjectName(name);
    if (!name.starts_with("animators/")) {
        // Called for the bases that a file extends, and so leads back into Merged with the place
        // of the "extends" for its errors.
        const auto lookUp = [this](const Node& base) -> const Node& {
            _extended.insert(base.text);
            return Merged("templates/" + base.text, base);
        };
        return _merged[name] = MergeObjectFile(root, lookUp);
    }
    const Node* base = root.Find("extends");
    // Starts from a copy of the merged base, or from an empty map, and lays this file over it, so
    // that its own entries win.
    Node merged = base ? Merged("animators/" + base->text, *base) : root.Derived("", Node::Kind::Map);
    Overlay(merged, root, kAnimatorMergeDepth);
    // The overlay brings in the "extends" key, which has done its work and is no part of the
    // animator.
    merged.Erase("extends");
    return _merged[name] = std::move(merged);
}

const Blueprint& Content::Compiled(const std::string& name) {
    if (const auto known = _blueprints.find(name); known != _blueprints.end()) return known->second;
    // The right side is evaluated before the entry is made, so a compilation that fails leaves no
    // empty blueprint to be found later.
    const Blueprint& blueprint = _blueprints[name] = Blueprint::Compile(Merged(name, {}), *this);
    // Nothing extends a scene, so its merged form has served its purpose.
    if (name.starts_with("scenes/")) _merged.erase(name);
    return blueprint;
}

const Node& Content::AnimatorFile(const Source& name) {
    // Checked before Merged so that the message speaks of an animator and points to the place that
    // names it.
    if (!_files.contains("animators/" + name.Text())) name.Fail(Concat("there is no animator \"", name.Text(), "\""));
    return Merged("animators/" + name.Text(), name.GetNode());
}

std::vector<std::string> Content::TemplateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, text] : _files) {
        // Names are given without the leading folder: "templates/enemies/claw_toilet" becomes
        // "enemies/claw_toilet".
        if (name.starts_with("templates/")) names.push_back(name.substr(name.find('/') + 1));
    }
    return names;
}

bool Content::Has(AssetKind kind, const std::string& name) const {
    switch (kind) {
        case AssetKind::Sound: return _sounds.contains(name);
        case AssetKind::Picture: return _pictures.contains(name);
        case AssetKind::Text: return _texts.contains(name);
        case AssetKind::Tag: return std::ranges::find(_tags, name) != _tags.end();
        case AssetKind::Scene: break;
    }
    return HasScene(name);
}

std::string Content::SoundFile(const std::string& name) const {
    // The content folder holds the recipes of sounds, whereas the WAV to play lies in "clips"
    // beside the program.
    return Concat(ProgramFolder(), "/clips/", name, ".wav");
}

std::string Content::PictureFile(const std::string& name) const { return Concat(_folder, "/icons/", name, ".svg"); }

std::vector<std::string> Content::PictureNames() const {
    std::vector<std::string> names;
    for (const auto& [name, size] : _pictures) names.push_back(name);
    return names;
}

std::optional<Vec2> Content::PictureSize(const std::string& name) const {
    const auto found = _pictures.find(name);
    return found == _pictures.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Color> Content::FindColor(const std::string& name) const {
    const auto found = _palette.find(name);
    return found == _palette.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> Content::FindLayer(const std::string& name) const {
    const auto found = std::ranges::find(_layers, name);
    // The index is the position in the "layers" list of the settings, so reordering that list
    // renumbers the layers.
    return found == _layers.end() ? std::nullopt : std::optional(static_cast<int>(found - _layers.begin()));
}

// For names that must exist: an unknown one throws, whereas FindLayer leaves the answer to its
// caller.
LayerMask Content::Layer(const std::string& name) const {
    const std::optional<int> layer = FindLayer(name);
    if (!layer) throw Fault(Concat("there is no layer \"", name, "\""));
    return LayerMask::Of(*layer);
}

// Gives one text for each language, in the order of the settings; an unknown key throws.
const std::vector<std::string>& Content::Translations(const std::string& key) const {
    const auto found = _texts.find(key);
    if (found == _texts.end()) throw Fault(Concat("there is no text \"", key, "\""));
    return found->second;
}

}  // namespace flushpoint
