#pragma once

#include "engine/content/Type.h"

namespace Quillet::Verification {

/// Marks its object for the attention of verification tools.
class VerifyThis : public flushpoint::Component {};

}  // namespace Quillet::Verification
