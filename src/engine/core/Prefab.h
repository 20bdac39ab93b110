#pragma once

#include "engine/core/Object.h"

namespace flushpoint {

struct Blueprint;

/// What content compiled a template into, which the world copies; content fills it in when it reads a field.
struct PrefabBase {
    const Blueprint* blueprint = nullptr;

    explicit operator bool() const { return blueprint != nullptr; }
};

/// A template to create copies of. `T` is the component on its root that the creator gets back.
template <class T = Object>
struct Prefab : PrefabBase {
    static Ref<T> In(Object& root) {
        if constexpr (std::is_same_v<T, Object>) {
            return root;
        } else {
            return root.Get<T>();
        }
    }
};

}  // namespace flushpoint
