#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "quillet/verification/Asset.h"
#include "quillet/verification/VerifyResult.h"

namespace Quillet::Verification {

/// The base of the checks that edit-time tools run. A subclass overrides `PerformCheck` for what it inspects.
class VerifyCheckBase : public flushpoint::Tracked {
public:
    /// A list, so that a result stays where it is while others come and go.
    using Results = std::list<VerifyResult>;

    virtual std::string wikiLink() const { return {}; }
    /// Also the category of failures that are given none.
    virtual std::string description() const { return "Verify check"; }
    virtual std::string longDescription() const;
    virtual bool hidden() const { return false; }

    virtual void PerformCheckForProject() {}
    virtual void PerformCheckForAssets() {}
    virtual void PerformCheck(flushpoint::Object&) {}
    virtual void PerformCheck(flushpoint::Component&) {}
    virtual void PerformCheck(AssetOf<AssetType::Data>&) {}
    virtual void PerformCheck(AssetOf<AssetType::Mesh>&) {}
    virtual void PerformCheck(AssetOf<AssetType::Texture>&) {}
    virtual void PerformCheck(AssetOf<AssetType::Sprite>&) {}
    virtual void PerformCheck(AssetOf<AssetType::AudioClip>&) {}
    virtual void PerformCheck(AssetOf<AssetType::PhysicsMaterial>&) {}
    virtual void PerformCheck(AssetOf<AssetType::PhysicsMaterial2D>&) {}
    virtual void PerformCheck(AssetOf<AssetType::Shader>&) {}
    virtual void PerformCheck(AssetOf<AssetType::Material>&) {}

    bool active() const { return m_Active; }
    int NumberOfErrors() const { return static_cast<int>(failedChecks.size()); }
    /// Whether the object belongs to a tree that is not placed in the loaded scene.
    static bool IsPrefab(flushpoint::Object& object);

    /// Gives the failures so far, forgetting them first on `reset`. The other arguments are for a tool that walks the
    /// objects, which the game's build does not do.
    Results& PerformCheckWrapper(const std::vector<Subject>& obj, CheckType type, std::string_view checkSource,
                                 bool reset, bool thisObjectOnly = false, bool progressBar = false,
                                 float progressBarOffset = 0, float progressBarScale = 1);
    /// Removes that very result, not others that read the same.
    void RemoveCheck(const VerifyResult& result);

    /// Records a failure, inside the editor or not.
    VerifyResult& AddFailedCheck(std::string errorMessage, Subject obj, const FixAction& fixAction = {},
                                 const std::string& category = {});
    /// Records a failure only inside the editor, as do all the checks below.
    void Check(bool passes, std::string errorMessage, Subject obj, const FixAction& fixAction = {},
               const std::string& category = {});

    /// Takes anything that reads false when it is missing: a `Ref`, a `Prefab`, a pointer.
    template <class Link>
    void CheckNotNull(const Link& checkedObj, const std::string& refTitle, Subject obj, const FixAction& fixAction = {},
                      const std::string& category = {}) {
        Check(static_cast<bool>(checkedObj), "NullRef: Object " + refTitle + " is not assigned", obj, fixAction,
              category);
    }
    void CheckStringNotWhitespace(std::optional<std::string_view> checkedString, const std::string& refTitle,
                                  Subject obj, const FixAction& fixAction = {}, const std::string& category = {});
    void CheckStringNotEmpty(std::optional<std::string_view> checkedString, const std::string& refTitle, Subject obj,
                             const FixAction& fixAction = {}, const std::string& category = {});
    /// Records one failure for each missing element.
    template <class Links>
    void CheckElementsNotNull(const Links& checkedObj, const std::string& refTitle, Subject obj,
                              const FixAction& fixAction = {}, const std::string& category = {}) {
        const std::string message = "IEnumerable NullRef: " + refTitle + " contains a null element";
        for (const auto& element : checkedObj) Check(static_cast<bool>(element), message, obj, fixAction, category);
    }

    Results failedChecks;
    /// Whether a tool shows this check unfolded.
    bool m_ShowFoldout = false;

protected:
    /// The world tells whether this is the editor.
    explicit VerifyCheckBase(const flushpoint::World& world);

    bool m_Active = true;
    Severity m_Severity = Severity::Warning;

private:
    bool _insideEditor;
};

}  // namespace Quillet::Verification
