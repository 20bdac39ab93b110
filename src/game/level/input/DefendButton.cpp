/*
 * Registers the hold button and describes only what it inherits from Control.
 */
#include "game/level/input/DefendButton.h"

namespace flushpoint {

REGISTER_COMPONENT(DefendButton);

void DefendButton::Describe(Type<DefendButton>& type) { type.Inherit<Control>(); }

}  // namespace flushpoint
