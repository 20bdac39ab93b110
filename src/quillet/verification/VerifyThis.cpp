/*
 * Registers the marker component, so that content can name it.
 */
#include "quillet/verification/VerifyThis.h"

namespace Quillet::Verification {

using flushpoint::Type;
using flushpoint::TypeInfo;

REGISTER_COMPONENT(VerifyThis);

}  // namespace Quillet::Verification
