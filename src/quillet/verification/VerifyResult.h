#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "quillet/verification/VerifyFix.h"

namespace Quillet::Verification {

class VerifyCheckBase;

/// What a failure is about: a scene object, a component or an `Asset`.
using Subject = flushpoint::Ref<const flushpoint::Tracked>;

/// One failed check.
class VerifyResult {
public:
    enum class Severity { Error, Warning, Info };
    enum class CheckType { Selection, CurrentScene, Project, Scenes, All, Assets };

    /// The checker may be null, and may go before the result does.
    explicit VerifyResult(const VerifyCheckBase* checker);

    VerifyResult& WithSeverity(Severity value);
    VerifyResult& WithCategory(std::string value);
    VerifyResult& WithDescription(std::string value);
    VerifyResult& WithCheckType(CheckType value);
    VerifyResult& WithCheckSource(std::string value);
    /// Notes the name too, so that the result still reads well once the object is gone.
    VerifyResult& ForObject(Subject subject);
    /// An empty action adds nothing.
    VerifyResult& AddFix(FixAction action);
    VerifyResult& AddFix(VerifyFix fix);

    /// The scene's file name, or the name of the check type for a run that was not over scenes.
    std::string sceneName() const;
    std::string toString() const;
    std::string tooltip() const;
    std::string wikiLink() const;
    std::string ToJson() const;

    flushpoint::Ref<const VerifyCheckBase> m_Checker;
    std::string category;
    std::string description;
    Subject obj;
    std::string objName;
    std::vector<VerifyFix> fixActions;
    Severity severity = Severity::Warning;
    CheckType checkType = CheckType::Selection;
    std::string checkSource;
};

using Severity = VerifyResult::Severity;
using CheckType = VerifyResult::CheckType;

constexpr std::array<const char*, 3> Names(Severity) { return {"Error", "Warning", "Info"}; }

constexpr std::array<const char*, 6> Names(CheckType) {
    return {"Selection", "CurrentScene", "Project", "Scenes", "All", "Assets"};
}

}  // namespace Quillet::Verification
