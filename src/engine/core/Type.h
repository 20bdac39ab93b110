#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Read.h"

namespace flushpoint {

class Component;

/// One content field of a component or a record.
struct FieldInfo {
    std::string name;
    std::function<void(void* holder, const Source& value)> read;
    /// Checks a value that content left at its default: a link, say, must be given.
    std::function<void(void* holder, const Source& place)> checkDefault;
    std::vector<std::any> attributes;

    /// Content may leave this link, template, text or sound out.
    FieldInfo& Optional();
    /// Attaches a value for tools to read back.
    FieldInfo& With(std::any attribute);
};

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
        return field;
    }

    /// A field that names a parameter of the animator which another field links to.
    template <class Holder, class Link>
    void Parameter(const char* name, std::string Holder::*member, Link animator) {
        Field(name, member);
        _info.checks.push_back([=](void* holder, const Source& fields) {
            const T& self = Cast(holder);
            if (self.*animator && !(self.*animator)->HasParameter(self.*member)) {
                fields.FieldOrSelf(name).Fail("the animator has no parameter \"" + self.*member + "\"");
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
void Read(const Source& source, T& record) { Type<T>::Info().ReadFields(&record, source); }

/// Lets content name the component. Write it once, in the class's source file.
#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const bool kRegistered##Class = TypeInfo::Register(Type<Class>::Info(), typeid(Class))

}  // namespace flushpoint
