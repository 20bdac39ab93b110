#pragma once

#include <string>
#include <vector>

#include "engine/content/Node.h"
#include "engine/core/Object.h"

namespace flushpoint {

class Content;
struct TypeInfo;

/// An object of a scene or template, ready to be copied: inheritance, variables and repetition are worked out.
struct Blueprint {
    struct Part {
        const TypeInfo* type;
        Node fields;
    };

    std::string name;
    Transform transform;
    bool active = true;
    bool isStatic = false;
    int layer = 0;
    std::string tag;
    /// The files whose root this object is.
    std::vector<const std::string*> files;
    std::vector<Part> components;
    std::vector<Blueprint> children;
    /// Whether a trial copy has been made, which checks it and loads all that it names.
    mutable bool rehearsed = false;

    /// Takes an object whose `extends` have been merged in.
    static Blueprint Compile(const Node& object, const Content& content);
};

}  // namespace flushpoint
