/*
 * Lets content set a control's keys, interactability and press reaction by name.
 */
#include "engine/ui/Control.h"

namespace flushpoint {

void Control::Describe(Type<Control>& type) {
    type.Field("keys", &Control::_keys);
    type.Field("interactable", &Control::interactable);
    type.Field("reacts", &Control::_reacts);
}

}  // namespace flushpoint
