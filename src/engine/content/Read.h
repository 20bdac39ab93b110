#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Node.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/math/Curve.h"

namespace flushpoint {

class Assembler;
class Content;
struct Blueprint;

/// A value in a content file, together with what is needed to make sense of it.
class Source {
public:
    Source(const Node& node, const Content& content, Object* self = nullptr, const Assembler* assembler = nullptr)
        : _node(&node), _content(&content), _self(self), _assembler(assembler) {}

    /// Another value that belongs to the same object.
    Source With(const Node& node) const { return {node, *_content, _self, _assembler}; }
    const Node& GetNode() const { return *_node; }
    const Content& GetContent() const { return *_content; }
    /// The object whose component is being read.
    Object& Self() const;

    bool IsNull() const { return _node->kind == Node::Kind::Null; }
    bool IsList() const { return _node->kind == Node::Kind::List; }
    bool IsMap() const { return _node->kind == Node::Kind::Map; }
    const std::string& Key() const { return _node->key; }
    const std::string& Text() const;
    /// A single value counts as a list of one.
    std::vector<Source> Items() const;
    std::vector<Source> Entries() const;
    bool Has(std::string_view field) const;
    Source FieldOrSelf(std::string_view field) const;
    /// Refuses a map with any other keys.
    void AllowOnly(std::initializer_list<std::string_view> fields) const;
    /// Which of the names the value is.
    std::size_t Choice(std::span<const char* const> names) const;
    /// Follows the value as a path from this object, or from the root of its file if it begins with a slash.
    Object& Link() const;

    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }
    template <class T>
    T Get(std::string_view field, T fallback) const {
        if (Has(field)) Read(FieldOrSelf(field), fallback);
        return fallback;
    }

    [[noreturn]] void Fail(const std::string& message) const;

private:
    const Node* _node;
    const Content* _content;
    Object* _self;
    const Assembler* _assembler;
};

enum class AssetKind { Sound, Picture, Text, Scene, Tag };

/// A name that the loader checks against the content folder.
template <AssetKind Kind>
struct AssetName : std::string {
    using std::string::string;
    AssetName(std::string name) : std::string(std::move(name)) {}
};
using SoundName = AssetName<AssetKind::Sound>;
using Picture = AssetName<AssetKind::Picture>;
using LocalizedText = AssetName<AssetKind::Text>;
using SceneName = AssetName<AssetKind::Scene>;
/// One of the tags that the game settings declare.
using TagName = AssetName<AssetKind::Tag>;

/// A tag that code tells objects apart by. Declared once at namespace scope, as
/// `inline const TagName kRobotTag = CodeTag("Player");`, so that loading refuses settings that lack it.
const TagName& CodeTag(const char* name);
/// Every tag declared with `CodeTag`.
std::vector<TagName> CodeTags();

/// Method calls that content binds to a button or a clip, each written `Method`, `Path:Method` or `Path:Method(value)`.
struct Actions {
    struct Call {
        Ref<Tracked> target;
        std::function<void(bool)> run;
    };
    std::vector<Call> calls;

    void Run(bool value = false) const;
};

void Read(const Source& source, bool& value);
void Read(const Source& source, int& value);
void Read(const Source& source, float& value);
void Read(const Source& source, std::string& value);
void Read(const Source& source, Vec2& value);
void Read(const Source& source, Vec3& value);
void Read(const Source& source, Color& value);
void Read(const Source& source, LayerMask& value);
void Read(const Source& source, Curve& value);
void Read(const Source& source, Actions& value);

void CheckAsset(const Source& source, AssetKind kind, const std::string& name);
const Blueprint& ReadTemplate(const Source& source, bool (*fits)(Object& root), const std::type_info& wanted);

/// An enumeration is read by the names that a function `Names` beside it gives, in the order of its values.
template <class Enum>
requires std::is_enum_v<Enum>
void Read(const Source& source, Enum& value) { value = static_cast<Enum>(source.Choice(Names(Enum{}))); }

template <AssetKind Kind>
void Read(const Source& source, AssetName<Kind>& name) {
    name = source.Text();
    CheckAsset(source, Kind, name);
}

template <class T>
void Read(const Source& source, Ref<T>& link) {
    link = Prefab<T>::In(source.Link());
    if (!link) source.Fail("\"" + source.Text() + "\" has no " + NameOf(typeid(T)));
}

template <class T>
void Read(const Source& source, Prefab<T>& prefab) {
    prefab.blueprint = &ReadTemplate(
        source, [](Object& root) { return static_cast<bool>(Prefab<T>::In(root)); }, typeid(T));
}

template <class T>
void Read(const Source& source, std::optional<T>& value) {
    value = source.As<T>();
}

template <class T>
void Read(const Source& source, std::vector<T>& list) {
    list.clear();
    for (const Source& item : source.Items()) list.push_back(item.As<T>());
}

template <class T>
void CheckDefault(const Source& place, const Ref<T>&) {
    place.Fail("this link is required");
}

inline void CheckDefault(const Source& place, const PrefabBase&) { place.Fail("this template is required"); }

template <AssetKind Kind>
void CheckDefault(const Source& place, const AssetName<Kind>& name) {
    if (name.empty()) place.Fail("this field is required");
    CheckAsset(place, Kind, name);
}

template <AssetKind Kind>
void CheckDefault(const Source& place, const std::vector<AssetName<Kind>>& names) {
    if (names.empty()) place.Fail("this list is required");
    for (const auto& name : names) CheckAsset(place, Kind, name);
}

}  // namespace flushpoint
