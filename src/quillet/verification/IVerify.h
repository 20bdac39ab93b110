#pragma once

#include "quillet/verification/VerifyCheckBase.h"

namespace Quillet::Verification {

/// The checker that is handed to components which verify themselves.
class CheckVerifyInterface : public VerifyCheckBase {
public:
    explicit CheckVerifyInterface(const flushpoint::World& world) : VerifyCheckBase(world) {}
};

/// A component that reports to a verification run.
class IVerify {
public:
    virtual ~IVerify() = default;
    virtual void Verify(CheckVerifyInterface& checker) = 0;
};

}  // namespace Quillet::Verification
