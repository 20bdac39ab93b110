#pragma once

#include "game/abilities/AbilityButton.h"

namespace flushpoint {

/// The button of a spell that a bool starts and its clip resets.
class SpellButton : public AbilityButton {
public:
    static void Describe(Type<SpellButton>& type) {
        type.Inherit<AbilityButton>();
        type.Field("_canvas", &SpellButton::_canvas);
        type.Parameter("_spellTriggerKey", &SpellButton::_castParameter, &SpellButton::_animator);
    }
};

}  // namespace flushpoint
