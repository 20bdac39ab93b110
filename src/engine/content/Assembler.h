#pragma once

#include <memory>
#include <vector>

#include "engine/content/Blueprint.h"

namespace flushpoint {

class World;

/// Turns a blueprint into objects and sets their fields. The result is not yet part of the world: no step has run.
class Assembler {
public:
    static std::unique_ptr<Object> Assemble(World& world, const Blueprint& blueprint);
    /// Assembles a throw-away copy, once, so that mistakes show and files are read at loading and not in mid-fight.
    static void Rehearse(World& world, const Blueprint& blueprint);
    /// The root alone, with components whose fields are not set.
    static std::unique_ptr<Object> BareRoot(World& world, const Blueprint& blueprint);

    /// The nearest object at or above this one that is the root of the file.
    Object& RootOf(Object& object, const std::string* file) const;

private:
    std::unique_ptr<Object> Build(World& world, const Blueprint& blueprint);
    void Bind(const Content& content);

    std::vector<std::pair<Object*, const Blueprint*>> _built;
};

}  // namespace flushpoint
