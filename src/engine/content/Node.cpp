/*
 * Turns YAML text into a tree of nodes that remember their file and line, and gives the means to
 * search, change and derive them. Parse runs a Converter over what the YAML library loaded; later
 * stages edit the result with Set and Erase, and Fail turns any node into an error that names its
 * place.
 */
#include "engine/content/Node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include <yaml-cpp/yaml.h>

#include "engine/core/Log.h"

namespace flushpoint {

namespace {

// Aliases let a few lines stand for an endless tree.
constexpr int kMostNodes = 200'000;
// Bounds the recursion of Convert.
constexpr int kDeepest = 100;

// The whole text must be one finite number: "12px", "inf", "1e999" and an empty text give none.
std::optional<double> ParseNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

struct Converter {
    const std::string* file;
    int count = 0;

    Node Convert(const YAML::Node& yaml, int depth) {
        Node node{.line = yaml.Mark().line + 1, .file = file};
        // Counted at each visit, so a part that aliases repeat counts each time it is reached.
        if (++count > kMostNodes || depth > kDeepest) node.Fail("the file is too large or nested too deeply");
        if (yaml.IsScalar()) return node.DerivedScalar(yaml.Scalar());
        if (yaml.IsSequence()) {
            node.kind = Node::Kind::List;
            for (const YAML::Node& item : yaml) node.items.push_back(Convert(item, depth + 1));
        } else if (yaml.IsMap()) {
            node.kind = Node::Kind::Map;
            for (const auto& pair : yaml) {
                Node entry = Convert(pair.second, depth + 1);
                entry.key = pair.first.Scalar();
                // The key's line, since the value may begin further down.
                entry.line = pair.first.Mark().line + 1;
                // A key that is itself a list or map has no scalar text and ends up here.
                if (entry.key.empty()) entry.Fail("a key must be a plain name");
                if (node.Find(entry.key)) entry.Fail(Concat("\"", entry.key, "\" is given twice"));
                node.items.push_back(std::move(entry));
            }
        }
        return node;
    }
};

}  // namespace

Node Node::Parse(const std::string& yaml, const std::string& file) {
    static std::set<std::string> names;
    // A set never moves its elements and no name is taken out, so nodes can hold this pointer for
    // good.
    const std::string* name = &*names.insert(file).first;
    try {
        return Converter{name}.Convert(YAML::Load(yaml), 0);
    } catch (const YAML::Exception& error) {
        Node{.line = error.mark.line + 1, .file = name}.Fail(error.msg);
    }
}

// Anything but a map has no entries, so asking a scalar or a list is allowed and gives null.
const Node* Node::Find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Node::key);
    return kind != Kind::Map || found == items.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view name) { return const_cast<Node*>(std::as_const(*this).Find(name)); }

Node& Node::Set(Node entry) {
    // Comes first because Find sees nothing in a node that is not yet a map. Adding an entry may
    // move the others, so pointers to them do not outlast this call.
    kind = Kind::Map;
    if (Node* existing = Find(entry.key)) return *existing = std::move(entry);
    return items.emplace_back(std::move(entry));
}

void Node::Erase(std::string_view name) {
    std::erase_if(items, [name](const Node& entry) { return entry.key == name; });
}

Node Node::Derived(std::string name, Kind derivedKind) const {
    return {.kind = derivedKind, .line = line, .file = file, .key = std::move(name)};
}

// Keeps the key as well as the place. The number is parsed even from a quoted value, and before
// the text is moved away.
Node Node::DerivedScalar(std::string value) const {
    Node scalar = Derived(key, Kind::Scalar);
    scalar.number = ParseNumber(value);
    scalar.text = std::move(value);
    return scalar;
}

const std::vector<Node>& Node::Entries() const {
    if (kind != Kind::Map && kind != Kind::Null) Fail(Concat(key, ": expected names with values"));
    return items;
}

void Node::Fail(const std::string& message) const {
    throw ContentError(Concat(file ? *file : "?", ":", line, ": ", message));
}

}  // namespace flushpoint
