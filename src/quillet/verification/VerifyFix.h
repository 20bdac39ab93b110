#pragma once

#include <functional>
#include <string>

namespace Quillet::Verification {

class VerifyResult;

using FixAction = std::function<void()>;

/// One remedy for a failed check, which a tool can offer as a button.
struct VerifyFix {
    int priority = 100;
    std::string description = "Fix now";
    FixAction fixAction;

    void Fix(const VerifyResult& /*baseResult*/) const {
        // Runs a copy, since an action may remove the result that holds this fix.
        if (const FixAction action = fixAction) action();
    }
};

}  // namespace Quillet::Verification
