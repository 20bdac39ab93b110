#pragma once

#include <functional>

#include "engine/content/Node.h"

namespace flushpoint {

/// The entry in which a merged object notes the files whose root it is.
inline constexpr const char* kFilesKey = "(files)";

/// Gives the merged form of the file that an `extends` names.
using BaseLookup = std::function<const Node&(const Node& name)>;

/// Lays a file's root object over the template it extends, and likewise every object inside it.
Node MergeObjectFile(const Node& root, const BaseLookup& lookUp);

/// The error, with the object that it is about: the one reached from the root by the path.
ContentError WithObjectPath(const ContentError& error, const Node& root, const std::vector<std::string>& path);

/// Lays one map over another, entry by entry, down to the given depth; below that, entries are replaced whole.
/// The value `remove` takes an inherited entry away.
void Overlay(Node& base, const Node& changes, int depth);

}  // namespace flushpoint
