#pragma once

#include <string>

#include "engine/content/Type.h"
#include "quillet/verification/IVerify.h"

namespace Quillet::Verification {

/// A note left on an object. It turns up in every verification run until its fix takes it away.
class Reminder : public flushpoint::Component, public IVerify {
public:
    static void Describe(flushpoint::Type<Reminder>& type) { type.Field("m_Message", &Reminder::m_Message); }

    void Verify(CheckVerifyInterface& checker) override;

private:
    void Dismiss();

    std::string m_Message;
    bool _dismissed = false;
};

}  // namespace Quillet::Verification
