#include "quillet/verification/VerifyResult.h"

#include <nlohmann/json.hpp>

#include "engine/content/Type.h"
#include "quillet/verification/VerifyCheckBase.h"

namespace Quillet::Verification {

namespace {

constexpr int kJsonIndent = 4;

template <class Enum>
const char* NameOfValue(Enum value) {
    return Names(value).at(static_cast<std::size_t>(value));
}

/// A component goes by the name of its object.
std::string NameOfSubject(const flushpoint::Tracked& subject) {
    if (const auto* component = dynamic_cast<const flushpoint::Component*>(&subject)) return component->Self().Name();
    if (const auto* object = dynamic_cast<const flushpoint::Object*>(&subject)) return object->Name();
    return subject.Where();
}

}  // namespace

VerifyResult::VerifyResult(const VerifyCheckBase* checker) : m_Checker(checker) {}

VerifyResult& VerifyResult::WithSeverity(Severity value) {
    severity = value;
    return *this;
}

VerifyResult& VerifyResult::WithCategory(std::string value) {
    category = std::move(value);
    return *this;
}

VerifyResult& VerifyResult::WithDescription(std::string value) {
    description = std::move(value);
    return *this;
}

VerifyResult& VerifyResult::WithCheckType(CheckType value) {
    checkType = value;
    return *this;
}

VerifyResult& VerifyResult::WithCheckSource(std::string value) {
    checkSource = std::move(value);
    return *this;
}

VerifyResult& VerifyResult::ForObject(Subject subject) {
    obj = subject;
    objName = subject ? NameOfSubject(*subject) : "NULL";
    return *this;
}

VerifyResult& VerifyResult::AddFix(FixAction action) {
    return action ? AddFix(VerifyFix{.fixAction = std::move(action)}) : *this;
}

VerifyResult& VerifyResult::AddFix(VerifyFix fix) {
    fixActions.push_back(std::move(fix));
    return *this;
}

std::string VerifyResult::sceneName() const {
    if (checkType != CheckType::CurrentScene && checkType != CheckType::Scenes) return NameOfValue(checkType);
    const std::size_t separator = checkSource.find_last_of("/\\");
    return separator == std::string::npos ? checkSource : checkSource.substr(separator + 1);
}

std::string VerifyResult::toString() const {
    return !obj && objName.empty() ? description : description + "(Object: " + objName + ")";
}

std::string VerifyResult::tooltip() const { return m_Checker ? m_Checker->longDescription() : ""; }

std::string VerifyResult::wikiLink() const { return m_Checker ? m_Checker->wikiLink() : ""; }

std::string VerifyResult::ToJson() const {
    using Json = nlohmann::ordered_json;
    Json fixes = Json::array();
    for (const VerifyFix& fix : fixActions)
        fixes.push_back({{"priority", fix.priority}, {"description", fix.description}});
    const Json json = {
        {"category", category},       {"description", description},        {"objName", objName},
        {"fixActions", fixes},        {"severity", NameOfValue(severity)}, {"checkType", NameOfValue(checkType)},
        {"checkSource", checkSource},
    };
    // A message may quote the very bytes that failed the check.
    return json.dump(kJsonIndent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Quillet::Verification
