/*
 * Builds a tree of objects from a blueprint in two stages. Build creates each object with its bare
 * components and notes it beside its blueprint in _built; Bind then goes through those pairs to
 * read fields, run checks and call WhenBound. An Assembler serves one assembly, since _built
 * describes a single tree.
 */
#include "engine/content/Assembler.h"

#include "engine/content/Content.h"
#include "engine/content/Type.h"

namespace flushpoint {

std::unique_ptr<Object> Assembler::Assemble(World& world, const Blueprint& blueprint) {
    Assembler assembler;
    std::unique_ptr<Object> root = assembler.Build(world, blueprint);
    assembler.Bind(world.GetContent());
    return root;
}

void Assembler::Rehearse(World& world, const Blueprint& blueprint) {
    // Marked first, since a template may name itself.
    if (std::exchange(blueprint.rehearsed, true)) return;
    try {
        Assemble(world, blueprint);
        world.GetContent().NoteTemplateRehearsed(blueprint);
    } catch (...) {
        // Cleared so that a failed rehearsal is tried again, and fails again, at the next call.
        blueprint.rehearsed = false;
        throw;
    }
}

std::unique_ptr<Object> Assembler::BareRoot(World& world, const Blueprint& blueprint) {
    auto object = std::make_unique<Object>(world, blueprint.name);
    object->_local = blueprint.transform;
    object->_activeSelf = blueprint.active;
    object->_static = blueprint.isStatic;
    object->_layer = blueprint.layer;
    object->_tag = blueprint.tag;
    // Bind pairs components with parts by index, so they must be attached in the order of the
    // blueprint.
    for (const Blueprint::Part& part : blueprint.components) object->Attach(part.type->create());
    return object;
}

std::unique_ptr<Object> Assembler::Build(World& world, const Blueprint& blueprint) {
    std::unique_ptr<Object> object = BareRoot(world, blueprint);
    // Noted before its children, so Bind reaches a parent ahead of what is below it.
    _built.emplace_back(object.get(), &blueprint);
    for (const Blueprint& child : blueprint.children) object->Adopt(Build(world, child));
    return object;
}

// Runs two passes, so that the fields of the whole tree are set before the first check or
// WhenBound, which may look at other objects.
void Assembler::Bind(const Content& content) {
    const auto forEachComponent = [&](const auto& action) {
        for (const auto& [object, blueprint] : _built) {
            for (std::size_t index = 0; index < blueprint->components.size(); ++index) {
                const Blueprint::Part& part = blueprint->components[index];
                action(object->_components[index].get(), *part.type, Source(part.fields, content, object, this));
            }
        }
    };
    // One total for the whole tree, across fields and components. With a limit of 100, a field
    // that adds 60 passes and a later one that adds 50 fails at 110.
    double started = 0;
    forEachComponent([&started](Component* component, const TypeInfo& type, const Source& fields) {
        type.ReadFields(component, fields);
        for (const FieldInfo& field : type.fields) {
            if (!field.startsAtMost) continue;
            for (const double count : field.numbers(component)) started += count;
            if (started > *field.startsAtMost) {
                fields.FieldOrSelf(field.name)
                    .Fail(Concat("with this the whole scene would start ", static_cast<long long>(started),
                                 ", above the most, ", static_cast<long long>(*field.startsAtMost)));
            }
        }
    });
    forEachComponent([](Component* component, const TypeInfo& type, const Source& fields) {
        for (const auto& check : type.checks) check(component, fields);
        try {
            component->WhenBound();
        } catch (const ContentError&) {
            // Passed on as it is; another Fault is reported at the fields of the component
            // instead.
            throw;
        } catch (const Fault& fault) {
            fields.Fail(fault.what());
        }
    });
}

// Climbs until an object's blueprint lists the file, or to the topmost object if none does. Files
// are compared by pointer, not by text, and an object that has a parent must be one that this
// assembler built.
Object& Assembler::RootOf(Object& object, const std::string* file) const {
    if (!object._parent) return object;
    const auto built = std::ranges::find(_built, &object, [](const auto& entry) { return entry.first; });
    const std::vector<const std::string*>& files = built->second->files;
    return std::ranges::find(files, file) != files.end() ? object : RootOf(*object._parent, file);
}

}  // namespace flushpoint
