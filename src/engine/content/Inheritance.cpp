/*
 * Lays the changes written in an object over a copy of the merged template it extends, and does
 * the same for the objects nested inside it. MergeObjectFile drives a Merger, whose Merge makes
 * the copy and hands it to Apply; Apply sorts the entries by key and comes back to Merge for a
 * nested object that is new or names a template. The merger keeps the path to the object in hand,
 * which is added to an error on its way out.
 */
#include "engine/content/Inheritance.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace flushpoint {

namespace {

bool IsRemoval(const Node& entry) { return entry.text == "remove"; }

void Remove(Node& base, const Node& entry) {
    if (!base.Find(entry.key)) entry.Fail(Concat("there is no \"", entry.key, "\" to remove"));
    base.Erase(entry.key);
}

// The reference lasts only until the object gains another entry, which may move the list.
Node& MapIn(Node& object, const Node& like) {
    Node* existing = object.Find(like.key);
    return existing ? *existing : object.Set(like.Derived(like.key, Node::Kind::Map));
}

// A value has to be the whole text: for "$size", the value "$size" counts and "$size px" does not.
// Keys are not searched.
bool Mentions(const Node& node, const std::string& text) {
    return node.text == text || std::ranges::any_of(node.items, [&](const Node& item) { return Mentions(item, text); });
}

/// The list of children, nearest to the object, that holds one of this name.
Node* FindSiblings(Node& object, const std::string& name) {
    // Breadth first, so of two parts with one name the nearer wins. The loop goes by index because
    // the queue grows under it.
    std::vector<Node*> queue{&object};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Node* children = queue[next]->Find("children");
        if (!children) continue;
        if (children->Find(name)) return children;
        for (Node& child : children->items) queue.push_back(&child);
    }
    return nullptr;
}

class Merger {
public:
    explicit Merger(const BaseLookup& lookUp) : _lookUp(lookUp) {}

    Node Merge(const Node& object) {
        const Node* base = object.Find("extends");
        // Without a base, the object is laid over an empty map, so that its nested objects are
        // still merged and its removals still checked.
        Node merged = base ? _lookUp(*base) : object.Derived("", Node::Kind::Map);
        if (base) CountCopied(merged, *base);
        merged.key = object.key;
        Apply(merged, object);
        return merged;
    }

    /// From below the root to the object that was being merged when an error came.
    const std::vector<std::string>& Path() const { return _path; }

private:
    /// Templates that each nest the next many times would otherwise fill the memory.
    void CountCopied(const Node& node, const Node& cause, int depth = 0) {
        // The count runs on through the whole merge: a template of 1,000 nodes passes the limit
        // when 1,001 children extend it.
        if (++_copied > 1'000'000 || depth > 200) cause.Fail("the templates make too large a tree");
        for (const Node& item : node.items) CountCopied(item, cause, depth + 1);
    }

    void Apply(Node& object, const Node& changes) {
        std::vector<const Node*> newVariables;
        for (const Node& entry : changes.Entries()) {
            // These four keys are handled before the test for removal, so "children: remove" takes
            // nothing away: Entries refuses the single value.
            if (entry.key == "children") {
                for (const Node& child : entry.Entries()) ApplyChild(MapIn(object, entry), child);
            } else if (entry.key == "components") {
                for (const Node& component : entry.Entries()) ApplyComponent(MapIn(object, entry), component);
            } else if (entry.key == "parts") {
                for (const Node& part : entry.Entries()) ApplyPart(object, part);
            } else if (entry.key == "vars") {
                for (const Node& variable : entry.Entries()) {
                    // Looked up before Set, after which each variable would seem inherited. The
                    // search for its use waits for the end of the loop, since a later entry may
                    // hold it.
                    if (!MapIn(object, entry).Find(variable.key)) newVariables.push_back(&variable);
                    MapIn(object, entry).Set(variable);
                }
            } else if (IsRemoval(entry)) {
                Remove(object, entry);
            } else if (entry.key != "extends") {
                object.Set(entry);
            }
        }
        // Most likely a misspelt override.
        for (const Node* variable : newVariables) {
            if (!Mentions(object, "$" + variable->key)) variable->Fail(Concat("nothing uses $", variable->key));
        }
    }

    void ApplyChild(Node& siblings, const Node& child) {
        if (IsRemoval(child)) return Remove(siblings, child);
        Node* inherited = siblings.Find(child.key);
        // Popped only on success: when something throws, the path stays as it is for
        // MergeObjectFile to read.
        _path.push_back(child.key);
        // A change that names a template builds the child afresh, and the inherited one leaves
        // nothing but its place among its siblings.
        if (inherited && !child.Find("extends")) {
            Apply(*inherited, child);
        } else {
            siblings.Set(Merge(child));
        }
        _path.pop_back();
    }

    // The key "Door/Handle" finds the nearest Door below the object, then the nearest Handle below
    // that Door; levels between them may be left out. The part must exist already.
    void ApplyPart(Node& object, const Node& part) {
        const std::size_t slash = part.key.find('/');
        const std::string first = part.key.substr(0, slash);
        Node* siblings = FindSiblings(object, first);
        if (!siblings) part.Fail(Concat("there is no part \"", first, "\" in ", object.key));
        if (slash == std::string::npos) return ApplyChild(*siblings, part);
        Node rest = part;
        rest.key.erase(0, slash + 1);
        ApplyPart(*siblings->Find(first), rest);
    }

    static void ApplyComponent(Node& components, const Node& component) {
        if (IsRemoval(component)) return Remove(components, component);
        if (const Node* replaced = component.Find("replaces")) {
            Node* inherited = components.Find(replaced->text);
            if (!inherited) replaced->Fail(Concat("there is no \"", replaced->text, "\" to replace"));
            // Renamed before MapIn looks for the new name, so that the component keeps its place
            // and the fields that are not mentioned. Overlay copies "replaces" as if it were a
            // field, hence the Erase at the end.
            inherited->key = component.key;
        }
        Node& fields = MapIn(components, component);
        Overlay(fields, component, 1);
        fields.Erase("replaces");
    }

    const BaseLookup& _lookUp;
    std::vector<std::string> _path;
    int _copied = 0;
};

}  // namespace

Node MergeObjectFile(const Node& root, const BaseLookup& lookUp) {
    // Outside the try, so that the handler can still ask for the path.
    Merger merger(lookUp);
    try {
        Node merged = merger.Merge(root);
        // A base merged here brings its own list along, and this file goes to its end. Set would
        // not do, as it replaces an entry with the same key and these all have an empty one.
        MapIn(merged, root.Derived(kFilesKey)).items.push_back(root.Derived(""));
        return merged;
    } catch (const ContentError& error) {
        throw WithObjectPath(error, root, merger.Path());
    }
}

ContentError WithObjectPath(const ContentError& error, const Node& root, const std::vector<std::string>& path) {
    std::string where = root.key;
    for (const std::string& name : path) where += "/" + name;
    return ContentError(Concat(error.what(), " (in ", where, ")"));
}

// With {a: {x: 1, y: 2}} as the base and {a: {x: 3}} as the changes, depth 2 gives {a: {x: 3, y:
// 2}} and depth 1 gives {a: {x: 3}}.
void Overlay(Node& base, const Node& changes, int depth) {
    for (const Node& entry : changes.Entries()) {
        Node* inherited = base.Find(entry.key);
        if (IsRemoval(entry)) {
            Remove(base, entry);
        } else if (depth > 1 && inherited && inherited->kind == Node::Kind::Map && entry.kind == Node::Kind::Map) {
            Overlay(*inherited, entry, depth - 1);
        } else {
            base.Set(entry);
        }
    }
}

}  // namespace flushpoint
