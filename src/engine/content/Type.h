#pragma once

#include <any>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Read.h"
#include "engine/core/Component.h"

namespace flushpoint {

/// The numbers that a field may hold; a value outside them would break the game, so loading refuses it.
struct Range {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    /// Whether `low` itself is refused, as for a period that must pass.
    bool lowExcluded = false;

    bool Holds(double number) const { return (lowExcluded ? number > low : number >= low) && number <= high; }
    /// What a refused value is told, as "must be above 0".
    std::string Rule() const;
};

/// One content field of a component or a record.
struct FieldInfo {
    std::string name;
    std::function<void(void* holder, const Source& value)> read;
    /// Checks a value that content left at its default: a link, say, must be given.
    std::function<void(void* holder, const Source& place)> checkDefault;
    /// The numbers the field holds, for a number or a list of them; null for any other field.
    std::function<std::vector<double>(void* holder)> numbers;
    std::optional<Range> range;
    /// The length of a list field; null for any other field.
    std::function<std::size_t(void* holder)> length;
    std::optional<Range> lengths;
    /// For a count of what the component starts: the most that all such counts of one scene may add up to.
    std::optional<double> startsAtMost;
    std::vector<std::any> attributes;

    /// Content may leave this link, template, text or sound out.
    FieldInfo& Optional();
    /// Attaches a value for tools to read back.
    FieldInfo& With(std::any attribute);

    /// Refuses `low` and anything below it: a delay or a period that must pass.
    FieldInfo& Above(double low);
    /// Refuses anything below `low`: a count that must be at least 1.
    FieldInfo& AtLeast(double low);
    /// Refuses anything outside `low` to `high`: a share, or a count with a cap.
    FieldInfo& Between(double low, double high);
    /// Marks a count of things that the component starts, such as enemies, and refuses a scene, or a copy of a
    /// template, whose marked counts add up to more than `most`: each group may be small and a thousand of them
    /// still hold the load for ever.
    FieldInfo& Starts(double most);
    /// Refuses a list with fewer than `least` or more than `most` items: points to go through, say.
    FieldInfo& Items(std::size_t least, std::size_t most = std::numeric_limits<std::size_t>::max());
    /// Refuses a number or a list, given or left at its default, that is out of range, naming the field's place.
    void CheckRange(void* holder, const Source& place) const;

private:
    FieldInfo& Limit(Range range);
};

/// Whether a field can have a range: a number, a pair of them, or a list or an optional of numbers.
template <class Value>
constexpr bool kNumeric = std::is_arithmetic_v<Value>;
// Inline: a full specialisation is a variable of its own, defined again in every file that includes this one.
template <>
inline constexpr bool kNumeric<Vec2> = true;
template <class Value>
constexpr bool kNumeric<std::vector<Value>> = kNumeric<Value>;
template <class Value>
constexpr bool kNumeric<std::optional<Value>> = kNumeric<Value>;

template <class Value>
void CollectNumbers(const Value& value, std::vector<double>& numbers) {
    if constexpr (std::is_arithmetic_v<Value>) {
        numbers.push_back(static_cast<double>(value));
    } else if constexpr (std::is_same_v<Value, Vec2>) {
        numbers.push_back(value.x);
        numbers.push_back(value.y);
    } else if constexpr (requires { value.has_value(); }) {
        if (value) CollectNumbers(*value, numbers);
    } else {
        for (const auto& item : value) CollectNumbers(item, numbers);
    }
}

/// A method that clips and buttons may call.
struct MethodInfo {
    /// Takes the control's own value, which a toggle passes to a method that content gave no argument.
    using Call = std::function<void(bool value)>;

    std::string name;
    std::function<Call(Component& target, const Source& argument)> bind;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// Run once every component of the file has its fields.
    std::vector<std::function<void(void* holder, const Source& fields)>> checks;

    /// Sets the holder's fields from a map, refusing unknown and missing ones.
    void ReadFields(void* holder, const Source& values) const;

    /// Every component type that content can name.
    static std::map<std::string, const TypeInfo*, std::less<>>& Registry();
    /// Null for a component that is not registered.
    static const TypeInfo* Of(const Component& component);
    static bool Register(const TypeInfo& info, const std::type_info& type);
};

/// What a class's `Describe` fills in.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    static const TypeInfo& Info() {
        static const TypeInfo info = [] {
            TypeInfo made{.name = NameOf(typeid(T))};
            if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
                made.create = []() -> std::unique_ptr<Root> { return std::make_unique<T>(); };
            }
            Type type(made);
            T::Describe(type);
            return made;
        }();
        return info;
    }

    /// Takes over the fields and methods of a base class.
    template <class Base>
    void Inherit() {
        Type<Base> base(_info);
        Base::Describe(base);
    }

    template <class Value, class Holder>
    FieldInfo& Field(const char* name, Value Holder::*member) {
        FieldInfo& field = _info.fields.emplace_back();
        field.name = name;
        field.read = [member](void* holder, const Source& value) { Read(value, Cast(holder).*member); };
        if constexpr (requires(const Source& place, Value& value) { CheckDefault(place, value); }) {
            field.checkDefault = [member](void* holder, const Source& at) { CheckDefault(at, Cast(holder).*member); };
        }
        if constexpr (requires(const Value& value) { value.size(); } && !std::is_convertible_v<Value, std::string>) {
            field.length = [member](void* holder) { return (Cast(holder).*member).size(); };
        }
        if constexpr (kNumeric<Value>) {
            field.numbers = [member](void* holder) {
                std::vector<double> numbers;
                CollectNumbers(Cast(holder).*member, numbers);
                return numbers;
            };
        }
        return field;
    }

    /// A field that names a parameter of the animator which another field links to, or of the animator on the
    /// root of a template that another field gives, or of the one that a function of the component finds. The
    /// code keeps its names there, with the name as the default, so that loading checks them against the graph
    /// like names that content gives. With `when`, the name is only checked, and only used, while that flag is set.
    template <class Holder, class Link>
    void Parameter(const char* name, std::string Holder::*member, Link animator, bool Holder::*when = nullptr) {
        Field(name, member);
        _info.checks.push_back([=](void* holder, const Source& fields) {
            const T& self = Cast(holder);
            if (when && !(self.*when)) return;
            if (!HasParameter(fields, std::invoke(animator, self), self.*member)) {
                fields.FieldOrSelf(name).Fail("the animator has no parameter \"" + self.*member + "\"");
            }
        });
    }

    /// Parameters that the code sets on the animator of another field, declared as a list where they are many
    /// and shared, as the hero's are by every hero model.
    template <class Holder, class Link, std::size_t Count>
    void Parameters(const char* link, Link Holder::*animator, const std::array<const char*, Count>& names) {
        _info.checks.push_back([=](void* holder, const Source& fields) {
            for (const char* parameter : names) {
                if (!HasParameter(fields, Cast(holder).*animator, parameter)) {
                    fields.FieldOrSelf(link).Fail(std::string("the animator has no parameter \"") + parameter + "\"");
                }
            }
        });
    }

    /// An animation event that some clip of the animator in field `link` must call: the component waits for it,
    /// and would wait for ever on a graph that never calls it.
    template <class Holder, class Link>
    void AwaitsEvent(const char* method, const char* link, Link Holder::*animator) {
        _info.checks.push_back([=](void* holder, const Source& fields) {
            if (!CallsEvent(Cast(holder).*animator, method)) {
                fields.FieldOrSelf(link).Fail(std::string("no clip of the animator calls \"") + method +
                                              "\", which this waits for");
            }
        });
    }

    template <class Result, class Holder>
    void Method(const char* name, Result (Holder::*method)()) {
        _info.methods.push_back({name, [method](Root& target, const Source& argument) -> MethodInfo::Call {
                                     if (!argument.IsNull()) argument.Fail("this method takes no argument");
                                     return [method, self = &static_cast<T&>(target)](bool) { (self->*method)(); };
                                 }});
    }

    template <class Result, class Holder, class Argument>
    void Method(const char* name, Result (Holder::*method)(Argument)) {
        _info.methods.push_back({name, [method](Root& target, const Source& argument) -> MethodInfo::Call {
                                     T* self = &static_cast<T&>(target);
                                     if constexpr (std::is_same_v<Argument, bool>) {
                                         if (argument.IsNull()) return [=](bool value) { (self->*method)(value); };
                                     }
                                     const auto value = argument.As<std::decay_t<Argument>>();
                                     return [=](bool) { (self->*method)(value); };
                                 }});
    }

private:
    using Root = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;

    static T& Cast(void* holder) { return static_cast<T&>(*static_cast<Root*>(holder)); }

    TypeInfo& _info;
};

/// A plain record is read like a component: from a map of the fields it describes.
template <class T>
requires requires(Type<T>& type) { T::Describe(type); }
void Read(const Source& source, T& record) {
    const TypeInfo& type = Type<T>::Info();
    type.ReadFields(&record, source);
    for (const auto& check : type.checks) check(&record, source);
}

/// Lets content name the component. Write it once, in the class's source file.
#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool kRegistered##Class = TypeInfo::Register(Type<Class>::Info(), typeid(Class))

}  // namespace flushpoint
