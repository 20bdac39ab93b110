#pragma once

#include "game/abilities/AbilityButton.h"

namespace flushpoint {

/// The button of a missile salvo, which can be fired on the move.
class MissleStrikeTrigger : public AbilityButton {
public:
    static void Describe(Type<MissleStrikeTrigger>& type) {
        type.Inherit<AbilityButton>();
        type.Field("_canvas", &MissleStrikeTrigger::_canvas);
        type.Parameter("_strikeTrigger", &MissleStrikeTrigger::_castParameter, &MissleStrikeTrigger::_animator);
        type.Method("Strike", &MissleStrikeTrigger::Press);
    }

private:
    bool WorksWhileWalking() const override { return true; }
};

}  // namespace flushpoint
