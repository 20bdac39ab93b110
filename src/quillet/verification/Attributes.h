#pragma once

#include <any>
#include <concepts>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/Type.h"

namespace Quillet::Verification {

/// Marks a rule for a content field. Attach one in `Describe`:
///
///     type.Field("_speed", &Car::_speed).With(VRangeAttribute(0, 40));
///
/// Attributes only state rules: judging a field by them is up to the tool that reads them.
struct IVerifyAttribute {};

/// The field's first attribute of that kind, or null.
template <std::derived_from<IVerifyAttribute> Attribute>
const Attribute* FindAttribute(const flushpoint::FieldInfo& field) {
    for (const std::any& attached : field.attributes) {
        if (const auto* found = std::any_cast<Attribute>(&attached)) return found;
    }
    return nullptr;
}

struct VAssetsOnlyAttribute : IVerifyAttribute {};
struct VNonNullElementsAttribute : IVerifyAttribute {};
struct VObsoleteAttribute : IVerifyAttribute {};
struct VRequiredAttribute : IVerifyAttribute {};
struct VSceneObjectsOnlyAttribute : IVerifyAttribute {};
struct VUniqueElementsAttribute : IVerifyAttribute {};

/// Leaves the verdict to a named method of another type.
struct VCustomValidationAttribute : IVerifyAttribute {
    VCustomValidationAttribute(std::type_index type, std::string methodName)
        : _validationType(type), _validationMethodName(std::move(methodName)) {}

    std::type_index _validationType;
    std::string _validationMethodName;
};

struct VDisallowTypeAttribute : IVerifyAttribute {
    explicit VDisallowTypeAttribute(std::vector<std::type_index> types) : disallowedTypes(std::move(types)) {}

    std::vector<std::type_index> disallowedTypes;
};

/// An empty bound leaves that side open.
class VElementCountAttribute : public IVerifyAttribute {
public:
    VElementCountAttribute(std::optional<int> min, std::optional<int> max) : _min(min), _max(max) {}

    std::optional<int> Min() const { return _min; }
    std::optional<int> Max() const { return _max; }

private:
    std::optional<int> _min;
    std::optional<int> _max;
};

/// An empty bound leaves that side open.
class VRangeAttribute : public IVerifyAttribute {
public:
    VRangeAttribute(std::optional<float> min, std::optional<float> max) : _minValue(min), _maxValue(max) {}

    std::optional<float> MinValue() const { return _minValue; }
    std::optional<float> MaxValue() const { return _maxValue; }

private:
    std::optional<float> _minValue;
    std::optional<float> _maxValue;
};

class VRequireChildObjectAttribute : public IVerifyAttribute {
public:
    explicit VRequireChildObjectAttribute(bool includeSelf) : _includeSelf(includeSelf) {}

    /// Whether the object that holds the field counts as its own child.
    bool IncludeSelf() const { return _includeSelf; }

private:
    bool _includeSelf;
};

struct VRequireComponentAttribute : IVerifyAttribute {
    explicit VRequireComponentAttribute(std::type_index type) : requiredComponentType(type) {}

    std::type_index requiredComponentType;
};

/// Flags: join them with `|`.
enum class StringCheck {
    NotEmpty = 1,
    URL = 2,
    NoWhiteSpace = 4,
    Numeric = 8,
    Email = 16,
    Alphabetic = 32,
    Alphanumeric = 64,
    URLAbsolute = 128,
    URLRelative = 256,
    MinLength = 512,
    MaxLength = 1024,
    FilePath = 2048,
    DirectoryPath = 4096,
};

constexpr StringCheck operator|(StringCheck a, StringCheck b) {
    return static_cast<StringCheck>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Includes(StringCheck checks, StringCheck wanted) { return (checks | wanted) == checks; }

struct VStringCheckAttribute : IVerifyAttribute {
    explicit VStringCheckAttribute(StringCheck rules, std::string disallowPattern = {}, int shortest = 0,
                                   int longest = 0)
        : checks(rules), DisallowedPattern(std::move(disallowPattern)), minLength(shortest), maxLength(longest) {}

    StringCheck checks;
    std::string DisallowedPattern;
    int minLength;
    int maxLength;
};

}  // namespace Quillet::Verification
