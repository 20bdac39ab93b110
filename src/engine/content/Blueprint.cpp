/*
 * Compiles a merged object node into a tree of blueprints. For each object the Compiler opens a
 * scope of variables, puts their values into the object's keys, reads its properties and
 * components, and then does the same for the children. A child is first expanded into copies by
 * its "repeat", "scatter" and "mirror" rules, and each copy is compiled separately. The path of
 * child keys is kept on the way down, so that an error can say which object it came from.
 */
#include "engine/content/Blueprint.h"

#include <array>

#include "engine/content/Content.h"
#include "engine/content/Inheritance.h"
#include "engine/content/Type.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"

namespace flushpoint {

namespace {

constexpr int kMostObjects = 60'000;

// Keys of an object that stand for fields of an engine component.
constexpr std::array kShapeKeys{"shape", "size",      "color",   "glow", "bevel", "sides",
                                "taper", "thickness", "profile", "grid", "lit",   "shadow"};
// "size" is in this list and in the one above; whether the object has a "shape" decides which
// component receives it.
constexpr std::array kRectKeys{"anchor", "size", "pivot"};
constexpr std::array kOwnKeys{"position", "rotation", "scale",   "active", "static",     "layer",    "tag",    "solid",
                              "vars",     "repeat",   "scatter", "mirror", "components", "children", kFilesKey};

bool Contains(const auto& names, const std::string& name) { return std::ranges::find(names, name) != names.end(); }

/// The variables that an object and its ancestors declare; the nearest declaration holds.
struct Scope {
    Node vars;
    const Scope* outer = nullptr;

    // Replaces a text that begins with "$" by the whole value of the variable, which may be a map
    // or a list. A "$" further inside a text is left alone. The value is not searched again, since
    // it was resolved when its scope was made.
    Node Substituted(Node node) const {
        if (!node.text.starts_with('$')) {
            for (Node& item : node.items) item = Substituted(std::move(item));
            return node;
        }
        for (const Scope* scope = this; scope; scope = scope->outer) {
            const Node* value = scope->vars.Find(std::string_view(node.text).substr(1));
            if (!value) continue;
            Node result = *value;
            // The value takes the key of the place where it is used: "color: $main" must remain
            // "color" and not become "main".
            result.key = node.key;
            return result;
        }
        node.Fail(Concat("there is no variable ", node.text));
    }
};

/// How one copy of a repeated object differs from the object as written.
struct Copy {
    Vec3 offset{0};
    Quat turn = kNoRotation;
    /// Swings its place round the parent's origin too.
    Quat orbit = kNoRotation;
    float scale = 1;
    Node vars;
};

// Takes a float so that the product of a grid can be checked before it becomes an int: 2000 * 2000
// * 2000 would not fit into one.
void CheckCount(const Source& rule, float count) {
    if (count < 1 || count > kMostObjects) rule.Fail("the count is out of range");
}

/// Gives each copy one of the values that `vary` lists for a variable.
void Vary(const Source& rule, std::vector<Copy>& copies, const std::function<int(int copy, int choices)>& choose) {
    if (!rule.Has("vary")) return;
    for (const Source& variable : rule.FieldOrSelf("vary").Entries()) {
        const std::vector<Source> choices = variable.Items();
        if (choices.empty()) variable.Fail("expected values to choose from");
        for (int index = 0; index < std::ssize(copies); ++index) {
            Node value = choices[choose(index, static_cast<int>(choices.size()))].GetNode();
            // The value is stored under the name of the variable, so that the scope of the copy
            // finds it.
            value.key = variable.Key();
            copies[index].vars.Set(std::move(value));
        }
    }
}

// Lays copies out by a rule. The first of "at", "grid" and "count" that is present decides the
// places, and "turn", "orbit" and "vary" then apply to the copies in that order.
std::vector<Copy> Repeat(const Source& rule) {
    rule.AllowOnly({"count", "step", "turn", "orbit", "grid", "at", "vary"});
    const Vec3 step = rule.Get("step", kZero);
    std::vector<Copy> copies;
    if (rule.Has("at")) {
        for (const Vec3 offset : rule.Get<std::vector<Vec3>>("at", {})) copies.push_back({.offset = offset});
    } else if (rule.Has("grid")) {
        const Vec3 grid = glm::floor(rule.Get("grid", Vec3(1)));
        // Each side is checked as well as the product, since two negative sides would give a
        // positive product.
        for (const float count : {grid.x, grid.y, grid.z, grid.x * grid.y * grid.z}) CheckCount(rule, count);
        const glm::ivec3 n(grid);
        for (int i = 0; i < n.x * n.y * n.z; ++i) {
            // Counts along x first, then y, then z: in a grid of 3 by 2 by 1, copy 4 stands at (1,
            // 1, 0) steps.
            copies.push_back({.offset = step * Vec3(i % n.x, i / n.x % n.y, i / n.x / n.y)});
        }
    } else {
        const int count = rule.Get("count", 0);
        CheckCount(rule, static_cast<float>(count));
        for (int i = 0; i < count; ++i) copies.push_back({.offset = step * static_cast<float>(i)});
    }
    for (std::size_t index = 0; index < copies.size(); ++index) {
        // Angles grow with the index, so the first copy stays as written; a turn of 30 gives copy
        // 3 a turn of 90.
        copies[index].turn = Euler(rule.Get("turn", kZero) * static_cast<float>(index));
        copies[index].orbit = Euler(rule.Get("orbit", kZero) * static_cast<float>(index));
    }
    // Goes through the choices in order and starts again: five copies with three choices take 0,
    // 1, 2, 0, 1.
    Vary(rule, copies, [](int copy, int choices) { return copy % choices; });
    return copies;
}

// Places copies at random in a box centred on the object's own position, leaving out a rectangle
// in x and z whatever the height.
std::vector<Copy> Scatter(const Source& rule) {
    rule.AllowOnly({"count", "seed", "area", "clear", "yaw", "scale", "vary"});
    const int count = rule.Get("count", 0);
    CheckCount(rule, static_cast<float>(count));
    const Vec3 half = rule.Get("area", kZero) * 0.5f;
    const Vec3 clear = rule.Get("clear", kZero) * 0.5f;
    // The loop below draws until a place lies outside the cleared part, so it would not end if
    // that part covered the area. Nearly covering it is refused too: 9.9 of 10 in both x and z
    // fails. "clear" must be present, or an area of 0 would be refused as well.
    if (rule.Has("clear") && clear.x >= half.x * 0.98f && clear.z >= half.z * 0.98f) rule.Fail("no room is left");
    const float yaw = rule.Get("yaw", 0.0f);
    const Vec2 scale = rule.Get("scale", Vec2(1));

    // The seed is 1 unless stated, so the same rule gives the same layout at each load.
    Random random(rule.Get("seed", 1));
    std::vector<Copy> copies;
    while (std::ssize(copies) < count) {
        const Vec3 offset = random.InCube() * half;
        if (std::abs(offset.x) < clear.x && std::abs(offset.z) < clear.z) continue;
        copies.push_back(
            {.offset = offset, .turn = Euler(0, random.Range(-yaw, yaw), 0), .scale = random.Range(scale.x, scale.y)});
    }
    // Draws from the same generator after all the places are chosen, so adding or removing "vary"
    // does not move the copies.
    Vary(rule, copies, [&random](int, int choices) { return random.Range(0, choices); });
    return copies;
}

/// Reflects places, not shapes: the shapes are symmetrical already.
void Mirror(Blueprint& blueprint) {
    Transform& transform = blueprint.transform;
    transform.position.x = -transform.position.x;
    transform.rotation.y = -transform.rotation.y;
    transform.rotation.z = -transform.rotation.z;
    for (Blueprint& child : blueprint.children) Mirror(child);
}

class Compiler {
public:
    explicit Compiler(const Content& content) : _content(content) {}

    Blueprint CompileObject(const Node& node, const Blueprint& parent, const Scope& outer, const Node& copyVars) {
        // Counts over the whole compilation, copies included, so that nested repeats, which
        // multiply, are stopped as well.
        if (++_objects > kMostObjects) node.Fail("the file makes too many objects");
        Scope scope{.outer = &outer};
        // Resolved in the outer scope, so a variable can be declared from an ancestor's variables
        // but not from its neighbours in the same "vars".
        if (const Node* vars = node.Find("vars")) scope.vars = outer.Substituted(*vars);
        // Set after the object's own variables, so that what "vary" chose for this copy holds.
        for (const Node& value : copyVars.items) scope.vars.Set(value);

        Node own = node.Derived(node.key, Node::Kind::Map);
        for (const Node& entry : node.Entries()) {
            // Children are left as written, since each may declare nearer variables of its own and
            // is resolved in its own scope.
            if (entry.key != "children" && entry.key != "vars") own.items.push_back(scope.Substituted(entry));
        }
        // The static flag and the layer pass from parent to child unless the child states its own;
        // "active" and "tag" do not.
        Blueprint blueprint{.name = node.key, .isStatic = parent.isStatic, .layer = parent.layer};
        ReadProperties(Source(own, _content), blueprint);
        ReadComponents(own, blueprint);
        if (const Node* children = node.Find("children")) {
            for (const Node& child : children->Entries()) AddChild(child, blueprint, scope);
        }
        return blueprint;
    }

    /// From below the root to the object that was being compiled when an error came.
    const std::vector<std::string>& Path() const { return _path; }

private:
    void ReadProperties(const Source& own, Blueprint& blueprint) const {
        blueprint.transform = {own.Get("position", kZero), Euler(own.Get("rotation", kZero)),
                               own.Get("scale", Vec3(1))};
        blueprint.active = own.Get("active", true);
        blueprint.isStatic = own.Get("static", blueprint.isStatic);
        blueprint.tag = own.Get<std::string>("tag", "");
        // Code compares tags by name, so a tag that the settings do not declare would never match.
        if (own.Has("tag")) CheckAsset(own.FieldOrSelf("tag"), AssetKind::Tag, blueprint.tag);
        if (own.Has("layer")) {
            const Source layer = own.FieldOrSelf("layer");
            const std::optional<int> index = _content.FindLayer(layer.Text());
            if (!index) layer.Fail(Concat("there is no layer \"", layer.Text(), "\""));
            blueprint.layer = *index;
        }
        if (const Node* files = own.GetNode().Find(kFilesKey)) {
            for (const Node& marker : files->items) blueprint.files.push_back(marker.file);
        }
    }

    // Adds components in a fixed order: the one made from shorthand keys, the collider of a
    // "solid" object, then those listed. A key that belongs to neither the shorthand nor the
    // object itself is an error, so misspellings show.
    void ReadComponents(Node& own, Blueprint& blueprint) const {
        const bool isShape = own.Find("shape") != nullptr;
        Node shorthand = own.Derived(isShape ? "MeshRenderer" : "Rect");
        for (const Node& entry : own.items) {
            if (isShape ? Contains(kShapeKeys, entry.key) : Contains(kRectKeys, entry.key)) {
                shorthand.Set(entry);
            } else if (!Contains(kOwnKeys, entry.key)) {
                entry.Fail(Concat("an object", isShape ? "" : " without a shape", " has no \"", entry.key, "\""));
            }
        }
        if (!shorthand.items.empty()) AddComponent(std::move(shorthand), blueprint);
        if (Source(own, _content).Get("solid", false)) {
            Node collider = own.Derived("BoxCollider");
            // The collider takes the object's "size", so the two agree without being written
            // twice.
            if (const Node* size = own.Find("size")) collider.Set(*size);
            AddComponent(std::move(collider), blueprint);
        }
        if (Node* components = own.Find("components")) {
            // Comes last because it moves the nodes out of "own", which must not be read for
            // components afterwards.
            for (Node& component : components->items) AddComponent(std::move(component), blueprint);
        }
    }

    static void AddComponent(Node fields, Blueprint& blueprint) {
        // What follows "#" merely tells keys apart, so one object can hold "Light#1" and
        // "Light#2", both of the type "Light". Without a "#" the whole key is the name.
        const std::string name = fields.key.substr(0, fields.key.find('#'));
        const auto type = TypeInfo::Registry().find(name);
        if (type == TypeInfo::Registry().end()) fields.Fail(Concat("there is no component \"", name, "\""));
        blueprint.components.push_back({type->second, std::move(fields)});
    }

    void AddChild(const Node& child, Blueprint& parent, const Scope& scope) {
        _path.push_back(child.key);
        // A child without a rule is a single copy that changes nothing, so it takes the same way
        // as the others.
        std::vector<Copy> copies(1);
        if (const Node* rule = child.Find("repeat")) copies = Repeat(Source(scope.Substituted(*rule), _content));
        if (const Node* rule = child.Find("scatter")) copies = Scatter(Source(scope.Substituted(*rule), _content));
        const bool mirrored = Source(child, _content).Get("mirror", false);
        const bool numbered = mirrored || child.Find("repeat") || child.Find("scatter");

        int number = 0;
        for (int side = 0; side < (mirrored ? 2 : 1); ++side) {
            for (const Copy& copy : copies) {
                // Compiled anew for each copy, since "vary" may give each one different variables.
                Blueprint made = CompileObject(child, parent, scope, copy.vars);
                // The offset is added before the orbit, so the orbit swings the whole place round
                // the parent's origin: a quarter turn about y takes (2, 0, 0) to (0, 0, -2). The
                // turn changes the rotation alone.
                made.transform.position = copy.orbit * (made.transform.position + copy.offset);
                made.transform.rotation = copy.orbit * copy.turn * made.transform.rotation;
                made.transform.scale *= copy.scale;
                if (side == 1) Mirror(made);
                // Numbers run on across the mirrored side: "Lamp" with two mirrored copies gives
                // Lamp1 and Lamp2, then Lamp3 and Lamp4 as their reflections.
                if (numbered) made.name += std::to_string(++number);
                parent.children.push_back(std::move(made));
            }
        }
        // Not reached when an error is thrown, so the path still leads to the failing object when
        // Compile reads it.
        _path.pop_back();
    }

    const Content& _content;
    std::vector<std::string> _path;
    int _objects = 0;
};

}  // namespace

Blueprint Blueprint::Compile(const Node& object, const Content& content) {
    Compiler compiler(content);
    try {
        return compiler.CompileObject(object, {}, {}, {});
    } catch (const ContentError& error) {
        throw WithObjectPath(error, object, compiler.Path());
    }
}

}  // namespace flushpoint
