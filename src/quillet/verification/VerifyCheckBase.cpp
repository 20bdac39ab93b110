#include "quillet/verification/VerifyCheckBase.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Utf8.h"

namespace Quillet::Verification {

namespace {

/// Everything that Unicode counts as white space.
constexpr std::u32string_view kWhiteSpace =
    U"\t\n\v\f\r \x85\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a"
    U"\u2028\u2029\u202f\u205f\u3000";

bool IsBlank(std::string_view text) {
    return flushpoint::DecodeUtf8(text).find_first_not_of(kWhiteSpace) == std::u32string::npos;
}

}  // namespace

VerifyCheckBase::VerifyCheckBase(const flushpoint::World& world)
    : _insideEditor(world.GetSurroundings().insideEditor) {}

std::string VerifyCheckBase::longDescription() const {
    return "This check inherits from VerifyCheckBase, a long description has not yet been set.";
}

bool VerifyCheckBase::IsPrefab(flushpoint::Object& object) {
    return std::ranges::count(object.GetWorld().Top().Children(), &object.Root()) == 0;
}

VerifyCheckBase::Results& VerifyCheckBase::PerformCheckWrapper(const std::vector<Subject>&, CheckType, std::string_view,
                                                               bool reset, bool, bool, float, float) {
    if (reset) failedChecks.clear();
    return failedChecks;
}

void VerifyCheckBase::RemoveCheck(const VerifyResult& result) {
    failedChecks.remove_if([target = &result](const VerifyResult& each) { return &each == target; });
}

VerifyResult& VerifyCheckBase::AddFailedCheck(std::string errorMessage, Subject obj, const FixAction& fixAction,
                                              const std::string& category) {
    return failedChecks.emplace_back(this)
        .WithCategory(category.empty() ? description() : category)
        .WithDescription(std::move(errorMessage))
        .ForObject(obj)
        .WithSeverity(m_Severity)
        .AddFix(fixAction);
}

void VerifyCheckBase::Check(bool passes, std::string errorMessage, Subject obj, const FixAction& fixAction,
                            const std::string& category) {
    if (_insideEditor && !passes) AddFailedCheck(std::move(errorMessage), obj, fixAction, category);
}

void VerifyCheckBase::CheckStringNotWhitespace(std::optional<std::string_view> checkedString,
                                               const std::string& refTitle, Subject obj, const FixAction& fixAction,
                                               const std::string& category) {
    if (checkedString && IsBlank(*checkedString)) checkedString.reset();
    CheckStringNotEmpty(checkedString, refTitle, obj, fixAction, category);
}

void VerifyCheckBase::CheckStringNotEmpty(std::optional<std::string_view> checkedString, const std::string& refTitle,
                                          Subject obj, const FixAction& fixAction, const std::string& category) {
    Check(!checkedString.value_or("").empty(), "String " + refTitle + " is empty or null", obj, fixAction, category);
}

}  // namespace Quillet::Verification
