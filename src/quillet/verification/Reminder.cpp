#include "quillet/verification/Reminder.h"

namespace Quillet::Verification {

using flushpoint::Ref;
using flushpoint::Type;
using flushpoint::TypeInfo;

REGISTER_COMPONENT(Reminder);

void Reminder::Verify(CheckVerifyInterface& checker) {
    if (_dismissed) return;
    const auto fix = [self = Ref<Reminder>(this)] {
        if (self) self->Dismiss();
    };
    checker.AddFailedCheck("Reminder: " + m_Message, this, fix, "Reminders").WithSeverity(Severity::Info);
}

// The engine frees a component only at the end of the frame, but a run straight after the fix must not find the note.
void Reminder::Dismiss() {
    _dismissed = true;
    Remove();
}

}  // namespace Quillet::Verification
