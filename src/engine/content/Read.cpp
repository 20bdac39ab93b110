/*
 * Turns nodes of content files into typed values, and refuses what does not fit with an error at
 * the place it was written. A Source joins a node to the content and the object it belongs to; the
 * Read functions take it apart, calling one another through With for the pieces. Names are looked
 * up in the content, paths are followed from the object, and method calls are bound while reading,
 * so that Actions::Run only has to call them.
 */
#include "engine/content/Read.h"

#include "engine/content/Assembler.h"
#include "engine/content/Content.h"
#include "engine/content/Type.h"

namespace flushpoint {

namespace {

// Large enough for any level, and small enough that no product of two overflows a float.
constexpr double kLargestNumber = 1e9;

// Given fewer numbers than the vector has, the remaining axes keep their values: [1, 2] read into
// (0, 0, 5) gives (1, 2, 5). The upper bound keeps the index below within the vector.
template <class Vector>
void ReadVector(const Source& source, Vector& value, std::size_t fewest) {
    if (!source.IsList()) {
        value = Vector(source.As<float>());
        return;
    }
    const std::vector<Node>& parts = source.GetNode().items;
    if (parts.size() < fewest || std::ssize(parts) > Vector::length()) {
        source.Fail(Concat("expected ", Vector::length(), " numbers"));
    }
    for (std::size_t axis = 0; axis < parts.size(); ++axis) Read(source.With(parts[axis]), value[axis]);
}

// "Door:Open(true)" is cut into the argument "true", the path "Door" and the method "Open".
// Without brackets the argument is a null node, while "Open()" passes an empty text.
void ReadAction(const Source& source, Actions& actions) {
    const Node& node = source.GetNode();
    std::string method = source.Text();
    Node argument = node.Derived(method);
    // The brackets are cut off before the colon is looked for, so a colon inside the argument is
    // not taken for the end of a path.
    if (const std::size_t open = method.find('('); open != std::string::npos && method.ends_with(')')) {
        argument = node.DerivedScalar(method.substr(open + 1, method.size() - open - 2));
        method.resize(open);
    }
    Object* target = &source.Self();
    if (const std::size_t colon = method.find(':'); colon != std::string::npos) {
        // The derived node is gone after this statement, which is soon enough, as Link returns the
        // object and keeps no Source.
        target = &source.With(node.DerivedScalar(method.substr(0, colon))).Link();
        method.erase(0, colon + 1);
    }

    // Earlier items may have left calls in the list, so only growth shows that a method was found.
    const std::size_t before = actions.calls.size();
    for (const auto& component : target->Components()) {
        for (const MethodInfo& offered : TypeInfo::Of(*component)->methods) {
            if (offered.name != method) continue;
            // Each component that offers the method gets a call. The argument still belongs to the
            // object being read, not to the target.
            actions.calls.push_back({component.get(), offered.bind(*component, source.With(argument))});
        }
    }
    if (actions.calls.size() > before) return;
    // SetActive belongs to the object itself and is tried only when no component offers that name.
    // It needs its argument, and the value given to Run is ignored.
    if (method != "SetActive") source.Fail(Concat(target->Where(), " has no method \"", method, "\""));
    const bool active = source.With(argument).As<bool>();
    actions.calls.push_back({target, [target, active](bool) { target->SetActive(active); }});
}

}  // namespace

Object& Source::Self() const {
    if (!_self) Fail("this value needs an object to belong to");
    return *_self;
}

const std::string& Source::Text() const {
    if (_node->kind != Node::Kind::Scalar) Fail("expected a single value");
    return _node->text;
}

// A null value gives an empty list, so a field left blank reads as no items.
std::vector<Source> Source::Items() const {
    if (IsNull()) return {};
    if (!IsList()) return {*this};
    std::vector<Source> items;
    for (const Node& item : _node->items) items.push_back(With(item));
    return items;
}

std::vector<Source> Source::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected names with values");
    std::vector<Source> entries;
    entries.reserve(_node->items.size());
    for (const Node& entry : _node->items) entries.push_back(With(entry));
    return entries;
}

// A field written without a value counts as absent, so Get keeps its fallback.
bool Source::Has(std::string_view field) const {
    const Node* entry = _node->Find(field);
    return entry && entry->kind != Node::Kind::Null;
}

// For a missing field the map itself is returned, which still has a line for an error to point at.
Source Source::FieldOrSelf(std::string_view field) const {
    const Node* entry = _node->Find(field);
    return entry ? With(*entry) : *this;
}

void Source::AllowOnly(std::initializer_list<std::string_view> fields) const {
    for (const Source& entry : Entries()) {
        if (std::ranges::find(fields, entry.Key()) == fields.end()) entry.Fail("there is no such field");
    }
}

// Gives the position in the list, which Read casts to an enumeration; the names must therefore
// follow its values from zero without gaps.
std::size_t Source::Choice(std::span<const char* const> names) const {
    const auto found = std::ranges::find_if(names, [this](const char* name) { return Text() == name; });
    if (found != names.end()) return found - names.begin();
    std::string known;
    for (const char* name : names) known += Concat(known.empty() ? "" : ", ", name);
    Fail(Concat("\"", Text(), "\" is none of ", known));
}

Object& Source::Link() const {
    std::string_view path = Text();
    Object* from = &Self();
    if (path.starts_with('/') && _assembler) {
        // The file is the one where the value was written, which for a value inherited from a
        // template is the template's.
        from = &_assembler->RootOf(*from, _node->file);
        path.remove_prefix(1);
    }
    const Ref<Object> target = from->Find(path);
    if (!target) Fail(Concat("\"", Text(), "\" leads nowhere"));
    return *target;
}

void Source::Fail(const std::string& message) const {
    _node->Fail(Concat(_self ? _self->Where() + ": " : "", Key().empty() ? "" : Key() + ": ", message));
}

void Actions::Run(bool value) const {
    for (const Call& call : calls) {
        // Tested before the call, because what SetActive binds holds only a bare pointer to its
        // object.
        if (call.target) Guard(*call.target, [&] { call.run(value); });
    }
}

void Read(const Source& source, bool& value) { value = source.Choice(std::array{"false", "true"}) == 1; }

void Read(const Source& source, int& value) {
    const std::optional<double> number = source.GetNode().number;
    // The range is checked before the cast, which is undefined for a number that does not fit.
    // "2.0" and "1e3" pass as whole numbers, 2.5 does not.
    if (!number || *number != std::trunc(*number) || *number < INT32_MIN || *number > INT32_MAX) {
        source.Fail("expected a whole number");
    }
    value = static_cast<int>(*number);
}

void Read(const Source& source, float& value) {
    const std::optional<double> number = source.GetNode().number;
    if (!number || std::abs(*number) > kLargestNumber) source.Fail("expected a number");
    value = static_cast<float>(*number);
}

void Read(const Source& source, std::string& value) { value = source.Text(); }

void Read(const Source& source, Vec2& value) { ReadVector(source, value, 2); }

// Interface objects lie in a plane, so the third number may be left as it is.
void Read(const Source& source, Vec3& value) { ReadVector(source, value, 2); }

// "Red 0.5" takes Red from the palette and puts 0.5 in place of its alpha. The name ends at the
// first blank, so a palette name that contains one cannot be reached.
void Read(const Source& source, Color& value) {
    const std::string& text = source.Text();
    const std::size_t blank = text.find(' ');
    const std::optional<Color> color = source.GetContent().FindColor(text.substr(0, blank));
    if (!color) source.Fail(Concat("the palette has no colour \"", text, "\""));
    value = *color;
    if (blank != std::string::npos)
        Read(source.With(source.GetNode().DerivedScalar(text.substr(blank + 1))), value.alpha);
}

// The layers of a list are joined into one mask; a null value gives an empty one.
void Read(const Source& source, LayerMask& value) {
    value = {};
    for (const Source& item : source.Items()) {
        const std::optional<int> layer = source.GetContent().FindLayer(item.Text());
        if (!layer) item.Fail(Concat("there is no layer \"", item.Text(), "\""));
        value.bits |= LayerMask::Of(*layer).bits;
    }
}

void Read(const Source& source, Curve& value) {
    Read(source, value.points);
    // Equal times are refused too: points at 0, 0.5 and 0.5 fail, while an empty curve or a single
    // point passes.
    const auto backwards = [](Vec2 earlier, Vec2 later) { return later.x <= earlier.x; };
    if (std::ranges::adjacent_find(value.points, backwards) != value.points.end()) source.Fail("times must rise");
}

void Read(const Source& source, Actions& value) {
    value = {};
    for (const Source& item : source.Items()) ReadAction(item, value);
}

namespace {

// Made on first use, so that tags declared at namespace scope in different files can register in
// whatever order those are initialised. Each tag has its own allocation, which keeps the
// references from CodeTag valid as the list grows.
std::vector<std::unique_ptr<TagName>>& DeclaredTags() {
    static std::vector<std::unique_ptr<TagName>> tags;
    return tags;
}

}  // namespace

const TagName& CodeTag(const char* name) { return *DeclaredTags().emplace_back(std::make_unique<TagName>(name)); }

std::vector<TagName> CodeTags() {
    std::vector<TagName> tags;
    for (const auto& tag : DeclaredTags()) tags.push_back(*tag);
    return tags;
}

void CheckAsset(const Source& source, AssetKind kind, const std::string& name) {
    // In the order of AssetKind, whose value is the index.
    constexpr std::array kWords{"sound", "picture", "text", "scene", "tag"};
    if (source.GetContent().Has(kind, name)) {
        if (kind == AssetKind::Sound) source.GetContent().NoteSoundNamed(name);
        return;
    }
    source.Fail(Concat("there is no ", kWords[static_cast<std::size_t>(kind)], " \"", name, "\""));
}

// The blueprint is compiled first, then its root is tested for the wanted component, and only one
// that fits is rehearsed. The content is reached through the world because Template may have to
// compile, which the source's const Content does not allow.
const Blueprint& ReadTemplate(const Source& source, bool (*fits)(Object& root), const std::type_info& wanted) {
    World& world = source.Self().GetWorld();
    if (!world.GetContent().HasTemplate(source.Text())) {
        source.Fail(Concat("there is no template \"", source.Text(), "\""));
    }
    const Blueprint& blueprint = world.GetContent().Template(source.Text());
    if (!fits(*Assembler::BareRoot(world, blueprint))) {
        source.Fail(Concat("the template \"", source.Text(), "\" has no ", NameOf(wanted), " on its root"));
    }
    Assembler::Rehearse(world, blueprint);
    return blueprint;
}

}  // namespace flushpoint
