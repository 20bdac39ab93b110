#include "playtest/ContentCheck.h"

#include <filesystem>

#include "engine/animation/AnimatorGraph.h"
#include "engine/content/Assembler.h"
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
    for (const std::string& name : content->SceneNames()) check([&] { rehearse(content->Scene(name)); });
    // A template that others extend may link outward, so it is checked where it stands and not by itself.
    for (const std::string& name : content->TemplateNames()) check([&] { content->MergeTemplate(name); });
    for (const std::string& name : content->TemplateNames()) {
        if (content->IsTemplateWhole(name)) check([&] { rehearse(content->Template(name)); });
    }
    for (const std::string& name : AnimatorNames(folder + "/animators")) {
        const Node mention = Node::Parse(name, Concat("animators/", name, ".yaml"));
        check([&] { AnimatorGraph::Named(*content, Source(mention, *content)); });
    }
    return report;
}

}  // namespace flushpoint
