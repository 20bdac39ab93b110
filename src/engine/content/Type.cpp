#include "engine/content/Type.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/content/Type.h"

namespace flushpoint {

namespace {

std::unordered_map<std::type_index, const TypeInfo*>& ByClass() {
    static std::unordered_map<std::type_index, const TypeInfo*> types;
    return types;
}

std::string Written(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

/// The field that bounds this one from above by its name, as "_maxAmount" for "_minAmount" or "speedMax" for
/// "speedMin"; empty for a field whose name does not begin or end with "min".
std::string UpperPartner(const std::string& name) {
    const std::size_t start = name.starts_with('_') ? 1 : 0;
    if (name.compare(start, 3, "min") == 0 && name.size() > start + 3 && std::isupper(name[start + 3]))
        return Concat(name.substr(0, start), "max", name.substr(start + 3));
    if (name.ends_with("Min") && name.size() > 3) return name.substr(0, name.size() - 3) + "Max";
    return "";
}

}  // namespace

std::string Range::Rule() const {
    const bool hasLow = low > -std::numeric_limits<double>::infinity();
    const bool hasHigh = high < std::numeric_limits<double>::infinity();
    if (hasLow && hasHigh) return Concat("must be from ", Written(low), " to ", Written(high));
    if (hasHigh) return Concat("must be at most ", Written(high));
    return Concat(lowExcluded ? "must be above " : "must be at least ", Written(low));
}

FieldInfo& FieldInfo::Optional() {
    checkDefault = nullptr;
    return *this;
}

FieldInfo& FieldInfo::With(std::any attribute) {
    attributes.push_back(std::move(attribute));
    return *this;
}

FieldInfo& FieldInfo::Above(double low) { return Limit({.low = low, .lowExcluded = true}); }

FieldInfo& FieldInfo::AtLeast(double low) { return Limit({.low = low}); }

FieldInfo& FieldInfo::Between(double low, double high) { return Limit({.low = low, .high = high}); }

FieldInfo& FieldInfo::Starts(double most) {
    if (!numbers) throw std::logic_error(Concat("the field ", name, " holds no count"));
    startsAtMost = most;
    return *this;
}

FieldInfo& FieldInfo::Limit(Range limit) {
    // A range on a field that holds no number is a slip in the class, and would check nothing.
    if (!numbers) throw std::logic_error(Concat("the field ", name, " holds no number to limit"));
    range = limit;
    return *this;
}

FieldInfo& FieldInfo::Items(std::size_t least, std::size_t most) {
    if (!length) throw std::logic_error(Concat("the field ", name, " is not a list"));
    lengths = Range{.low = static_cast<double>(least)};
    if (most != std::numeric_limits<std::size_t>::max()) lengths->high = static_cast<double>(most);
    return *this;
}

void FieldInfo::CheckRange(void* holder, const Source& place) const {
    if (lengths) {
        const std::size_t items = length(holder);
        if (!lengths->Holds(static_cast<double>(items))) {
            place.Fail(Concat(items, " items, but the count ", lengths->Rule()));
        }
    }
    if (!range) return;
    for (const double number : numbers(holder)) {
        if (!range->Holds(number)) place.Fail(Concat(Written(number), " is out of range: it ", range->Rule()));
    }
}

void TypeInfo::ReadFields(void* holder, const Source& values) const {
    for (const Source& value : values.Entries()) {
        const auto field = std::ranges::find(fields, value.Key(), &FieldInfo::name);
        if (field == fields.end()) value.Fail(Concat(name, " has no such field"));
        if (!value.IsNull()) field->read(holder, value);
        field->CheckRange(holder, value);
    }
    for (const FieldInfo& field : fields) {
        if (values.Has(field.name) || (!field.checkDefault && !field.range && !field.lengths)) continue;
        const Node missing = values.GetNode().Derived(field.name);
        // A default out of range is refused too: the content must then give a value that works.
        field.CheckRange(holder, values.With(missing));
        if (field.checkDefault) field.checkDefault(holder, values.With(missing));
    }
    // Every pair of a least and a most holds them in order, given or left at their defaults: the code draws between
    // them or clamps to them, and neither works on a least above the most.
    for (const FieldInfo& least : fields) {
        const std::string partner = least.numbers ? UpperPartner(least.name) : "";
        const auto most = std::ranges::find(fields, partner, &FieldInfo::name);
        if (partner.empty() || most == fields.end() || !most->numbers) continue;
        const std::vector<double> lows = least.numbers(holder);
        const std::vector<double> highs = most->numbers(holder);
        for (std::size_t at = 0; at < std::min(lows.size(), highs.size()); ++at) {
            if (lows[at] <= highs[at]) continue;
            const std::string& named = values.Has(least.name) || !values.Has(partner) ? least.name : partner;
            const Node* given = values.GetNode().Find(named);
            const Source place = given ? values.With(*given) : values.With(values.GetNode().Derived(named));
            place.Fail(Concat(least.name, " ", Written(lows[at]), " is above ", partner, " ", Written(highs[at])));
        }
    }
}

std::map<std::string, const TypeInfo*, std::less<>>& TypeInfo::Registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}

const TypeInfo* TypeInfo::Of(const Component& component) {
    const auto found = ByClass().find(typeid(component));
    return found == ByClass().end() ? nullptr : found->second;
}

// Two classes of one name, say in two files' anonymous namespaces, would leave content bound to whichever came first.
bool TypeInfo::Register(const TypeInfo& info, const std::type_info& type) {
    const auto [known, added] = Registry().emplace(info.name, &info);
    if (!added && known->second != &info) {
        Log::FailAtStart(Concat("two component classes are registered as \"", info.name, "\""));
    }
    ByClass()[type] = &info;
    return true;
}

}  // namespace flushpoint
