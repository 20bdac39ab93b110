#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace flushpoint {

/// A mistake in a content file. Its text begins with the file and line.
struct ContentError : Fault {
    using Fault::Fault;
};

/// One value of a content file, with the place it was written.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    int line = 0;
    /// Interned: two nodes of one file hold the same pointer.
    const std::string* file = nullptr;
    /// What its parent map calls it.
    std::string key;
    std::string text;
    std::optional<double> number;
    std::vector<Node> items;

    /// Parses YAML. The file's name is only for messages.
    static Node Parse(const std::string& yaml, const std::string& file);

    const Node* Find(std::string_view name) const;
    Node* Find(std::string_view name);
    /// Replaces the entry with the same key, keeping its place, or else adds it.
    Node& Set(Node entry);
    void Erase(std::string_view name);
    /// An empty node that reports this one's place.
    Node Derived(std::string name, Kind derivedKind = Kind::Null) const;
    Node DerivedScalar(std::string value) const;
    /// The entries of a map; an absent value counts as an empty one.
    const std::vector<Node>& Entries() const;

    [[noreturn]] void Fail(const std::string& message) const;
};

}  // namespace flushpoint
