/*
 * Keeps the descriptions of component classes, by content name and by C++ class, and fills an
 * object's fields from a content map. Registering a class enters it in both maps, which hold
 * pointers to the description and not copies, so it has to outlive them.
 */
#include "engine/core/Type.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"

namespace flushpoint {

namespace {

std::unordered_map<std::type_index, const TypeInfo*>& ByClass() {
    static std::unordered_map<std::type_index, const TypeInfo*> types;
    return types;
}

}  // namespace

FieldInfo& FieldInfo::Optional() {
    // With no check set, the second loop of `ReadFields` passes over this field when content
    // leaves it out.
    checkDefault = nullptr;
    return *this;
}

FieldInfo& FieldInfo::With(std::any attribute) {
    attributes.push_back(std::move(attribute));
    return *this;
}

void TypeInfo::ReadFields(void* holder, const Source& values) const {
    for (const Source& value : values.Entries()) {
        const auto field = std::ranges::find(fields, value.Key(), &FieldInfo::name);
        if (field == fields.end()) value.Fail(Concat(name, " has no such field"));
        if (!value.IsNull()) field->read(holder, value);
    }
    for (const FieldInfo& field : fields) {
        if (!field.checkDefault || values.Has(field.name)) continue;
        const Node missing = values.GetNode().Derived(field.name);
        field.checkDefault(holder, values.With(missing));
    }
}

// Built on first call, because registrations run while other files' statics are initialised, in no
// order to rely on.
std::map<std::string, const TypeInfo*, std::less<>>& TypeInfo::Registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}

// `typeid` gives the object's own class, so an unregistered subclass of a registered one gives
// null.
const TypeInfo* TypeInfo::Of(const Component& component) {
    const auto found = ByClass().find(typeid(component));
    return found == ByClass().end() ? nullptr : found->second;
}

// Two classes of one name, say in two files' anonymous namespaces, would leave content bound to whichever came first.
bool TypeInfo::Register(const TypeInfo& info, const std::type_info& type) {
    const auto [known, added] = Registry().emplace(info.name, &info);
    if (!added && known->second != &info) {
        Log::FailAtStart(Concat("two component classes are registered as \"", info.name, "\""));
    }
    ByClass()[type] = &info;
    return true;
}

}  // namespace flushpoint
