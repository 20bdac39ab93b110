#pragma once

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Type.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace flushpoint {

/// The numbers of a number field, or of a list or a vector of them, as content set them.
inline std::vector<double> TunedNumbers(const Component& component, std::string_view field) {
    const TypeInfo* type = TypeInfo::Of(component);
    if (type) {
        for (const FieldInfo& info : type->fields) {
            if (info.name == field && info.numbers) return info.numbers(const_cast<Component*>(&component));
        }
    }
    ADD_FAILURE() << (type ? type->name : "an unregistered component") << " has no number field " << field;
    return {};
}

/// A number field of a component as content set it, read back through the component's own description, so that a
/// test follows the tuning of a boss, a car or a robot instead of repeating its numbers.
inline double Tuned(const Component& component, std::string_view field) {
    const std::vector<double> numbers = TunedNumbers(component, field);
    return numbers.empty() ? 0 : numbers.front();
}

/// The object's component of a type that content names, for one that has no header of its own.
inline const Component* ComponentNamed(const Object& object, std::string_view type) {
    for (const auto& component : object.Components()) {
        if (const TypeInfo* info = TypeInfo::Of(*component); info && info->name == type) return &*component;
    }
    ADD_FAILURE() << object.Name() << " has no " << type;
    return nullptr;
}

/// `Tuned` for a component found by its type's name.
inline double Tuned(const Object& object, std::string_view type, std::string_view field) {
    const Component* component = ComponentNamed(object, type);
    return component ? Tuned(*component, field) : 0;
}

}  // namespace flushpoint
