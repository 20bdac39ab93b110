/*
 * Registers the input surface and describes it through `Control` alone.
 */
#include "game/common/InputArea.h"

namespace flushpoint {

REGISTER_COMPONENT(InputArea);

void InputArea::Describe(Type<InputArea>& type) { type.Inherit<Control>(); }

}  // namespace flushpoint
