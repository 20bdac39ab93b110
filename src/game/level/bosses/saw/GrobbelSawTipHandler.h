#pragma once

#include "engine/animation/Animator.h"
#include "game/level/bosses/saw/GrobbelSawCombatHandler.h"

namespace flushpoint {

/// The tip that tells the player to hit the resting saw boss. It leaves at the first hit.
class GrobbelSawTipHandler : public Component {
public:
    static void Describe(Type<GrobbelSawTipHandler>& type);

    void Initialize(GrobbelSawCombatHandler& combatHandler) { _combatHandler = combatHandler; }

private:
    void EachFrame() override;

    Ref<Animator> _animator;
    std::string _outBool;
    Ref<GrobbelSawCombatHandler> _combatHandler;
};

}  // namespace flushpoint
