#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/content/Read.h"

namespace flushpoint {

/// The folder that holds the running program, and with it the content, the font and the rendered sounds.
std::string ProgramFolder();

/// The content folder. Each file is parsed once, when it is first needed; a mistake in one throws a `ContentError`.
class Content {
public:
    /// Reads game.yaml, the palette and the texts.
    explicit Content(const std::string& folder = ProgramFolder() + "/content");
    ~Content();

    /// Adds a scene, template or animator that is not on disk, under a name such as "templates/crate".
    void AddFile(const std::string& name, std::string yaml);

    /// In order of build index: the first scene, then the others by name.
    const std::vector<std::string>& SceneNames() const { return _sceneNames; }
    bool HasScene(const std::string& name) const { return _sceneFiles.contains(name); }
    const Blueprint& Scene(const std::string& name) { return Compiled(_sceneFiles.at(name)); }
    /// The file that a scene is written in, as "scenes/levels/Level1.yaml".
    std::string SceneFile(const std::string& name) const { return _sceneFiles.at(name) + ".yaml"; }

    std::vector<std::string> TemplateNames() const;
    bool HasTemplate(const std::string& name) const { return _files.contains("templates/" + name); }
    /// Reads a template and those it extends, without compiling it.
    void MergeTemplate(const std::string& name) { Merged("templates/" + name, {}); }
    /// Whether it has to stand by itself, going by what is loaded: something copies it, or nothing extends it.
    bool IsTemplateWhole(const std::string& name) const {
        return _blueprints.contains("templates/" + name) || !_extended.contains(name);
    }
    const Blueprint& Template(const std::string& name) { return Compiled("templates/" + name); }
    /// How deep a file in animators/ merges with the one it extends: sections, states, a state's keys and transitions.
    static constexpr int kAnimatorMergeDepth = 4;
    /// The animator file that the value names, merged with those it extends; an unknown name is refused there.
    const Node& AnimatorFile(const Source& name);
    /// What is made once from content and then shared for as long as the content lives, as a compiled animator.
    template <class T>
    const T& Kept(const std::string& key, const std::function<T()>& make) {
        std::shared_ptr<const void>& kept = _kept[key];
        if (!kept) kept = std::make_shared<const T>(make());
        return *static_cast<const T*>(kept.get());
    }

    bool Has(AssetKind kind, const std::string& name) const;
    const std::set<std::string>& SoundNames() const { return _sounds; }
    /// The sounds that what was loaded so far may play, in the order they were first named: a loaded scene has named
    /// every sound of its own and of the templates it can copy, so that a player can make them ready in advance.
    const std::vector<std::string>& SoundsNamed() const { return _soundsNamed; }
    void NoteSoundNamed(const std::string& name) const {
        if (_soundsNamedOnce.insert(name).second) _soundsNamed.push_back(name);
    }
    /// Every scene and template compiled so far, by file. Those `rehearsed` can be copied by a loaded scene, so that
    /// the renderer builds what they will need before any is copied in play.
    const std::map<std::string, Blueprint>& Blueprints() const { return _blueprints; }
    std::string SoundFile(const std::string& name) const;
    std::string PictureFile(const std::string& name) const;
    std::vector<std::string> PictureNames() const;
    /// The width and height that the icon states; none for an unknown one.
    std::optional<Vec2> PictureSize(const std::string& name) const;
    std::optional<Color> FindColor(const std::string& name) const;
    std::optional<int> FindLayer(const std::string& name) const;
    /// The mask of one layer; an unknown name is a fault.
    LayerMask Layer(const std::string& name) const;

    /// Their English names; the first is the default.
    const std::vector<std::string>& Languages() const { return _languages; }
    /// A text in each of the languages; an unknown key is a fault.
    const std::vector<std::string>& Translations(const std::string& key) const;

private:
    Node ParseFile(const std::string& name) const;
    void AddName(const std::string& name);
    void ReadSettings();
    void ReadTexts(const Node& file);
    /// A file with what it extends merged in.
    const Node& Merged(const std::string& name, const Node& wantedAt);
    const Blueprint& Compiled(const std::string& name);

    std::string _folder;
    /// By name without ".yaml"; the text is given only for files that are not on disk.
    std::map<std::string, std::optional<std::string>> _files;
    std::map<std::string, std::string> _sceneFiles;
    std::vector<std::string> _sceneNames;
    std::string _firstScene;
    std::set<std::string> _sounds;
    mutable std::set<std::string> _soundsNamedOnce;
    mutable std::vector<std::string> _soundsNamed;
    std::map<std::string, Vec2> _pictures;
    std::vector<std::string> _layers;
    std::vector<std::string> _tags;
    std::vector<std::string> _languages;
    std::vector<std::string> _languageCodes;
    std::map<std::string, Color> _palette;
    std::map<std::string, std::vector<std::string>> _texts;

    std::vector<std::string> _beingMerged;
    std::set<std::string> _extended;
    std::map<std::string, Node> _merged;
    std::map<std::string, Blueprint> _blueprints;
    std::map<std::string, std::shared_ptr<const void>> _kept;
};

}  // namespace flushpoint
