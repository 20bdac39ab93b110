#include "playtest/ContentCheck.h"

#include <filesystem>

#include "engine/animation/AnimatorGraph.h"
#include "engine/content/Assembler.h"
#include "engine/effects/Camera.h"
#include "engine/render/InterfacePass.h"
#include "engine/ui/Control.h"
#include "playtest/Stage.h"

namespace flushpoint {

namespace {

namespace fs = std::filesystem;

void StrikeOffUsed(const Blueprint& blueprint, std::set<std::string>& unused) {
    for (const Blueprint::Part& part : blueprint.components) unused.erase(part.type->name);
    for (const Blueprint& child : blueprint.children) StrikeOffUsed(child, unused);
}

std::vector<std::string> AnimatorNames(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (path.extension() == ".yaml") names.push_back(path.lexically_relative(folder).replace_extension());
    }
    return names;
}

/// What any scene needs to be played and left: a camera that shows it, and a control, a button or a surface to touch,
/// by which to play it or leave it. A scene without them opens on a black window that nothing leaves.
void CheckPlayable(const Blueprint& scene, const std::string& file) {
    bool seen = false;
    bool worked = false;
    const auto look = [&](const auto& self, const Blueprint& object) -> void {
        for (const Blueprint::Part& part : object.components) {
            const std::unique_ptr<Component> made = part.type->create ? part.type->create() : nullptr;
            seen = seen || dynamic_cast<const Camera*>(made.get());
            worked = worked || dynamic_cast<const Control*>(made.get());
        }
        for (const Blueprint& child : object.children) self(self, child);
    };
    look(look, scene);
    if (!seen) throw ContentError(Concat(file, ":1: the scene has no Camera, so nothing of it would be seen"));
    if (!worked) throw ContentError(Concat(file, ":1: the scene has no control by which to play it or leave it"));
}

/// Far longer than any of the game's icons takes to draw, even in a build that checks every step.
constexpr double kLongestDrawing = 3;

}  // namespace

ContentReport CheckContent(const std::string& folder) {
    ContentReport report;
    const auto check = [&report](const auto& load) {
        ++report.filesChecked;
        try {
            load();
        } catch (const std::exception& fault) {
            report.errors.insert(fault.what());
        }
    };
    std::optional<Content> content;
    check([&] { content.emplace(folder); });
    if (!content) return report;

    for (const auto& [name, type] : TypeInfo::Registry()) report.unusedComponents.insert(name);
    Stage stage(*content, {});
    const auto rehearse = [&](const Blueprint& blueprint) {
        StrikeOffUsed(blueprint, report.unusedComponents);
        Assembler::Rehearse(stage.GetWorld(), blueprint);
    };
    for (const std::string& name : content->SceneNames()) {
        check([&] {
            rehearse(content->Scene(name));
            CheckPlayable(content->Scene(name), content->SceneFile(name));
        });
    }
    // A template that others extend may link outward, so it is checked where it stands and not by itself.
    for (const std::string& name : content->TemplateNames()) check([&] { content->MergeTemplate(name); });
    for (const std::string& name : content->TemplateNames()) {
        if (content->IsTemplateWhole(name)) check([&] { rehearse(content->Template(name)); });
    }
    for (const std::string& name : content->PictureNames()) {
        check([&] {
            const std::string why = DrawPictureOnTrial(content->PictureFile(name), kLongestDrawing);
            if (!why.empty()) throw ContentError(Concat("icons/", name, ".svg:1: ", why));
        });
    }
    for (const std::string& name : AnimatorNames(folder + "/animators")) {
        const Node mention = Node::Parse(name, Concat("animators/", name, ".yaml"));
        check([&] { AnimatorGraph::Named(*content, Source(mention, *content)); });
    }
    return report;
}

}  // namespace flushpoint
