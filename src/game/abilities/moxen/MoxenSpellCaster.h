#pragma once

#include <utility>

#include "game/abilities/SpellButton.h"

namespace flushpoint {

class HealthHandler;

/// The spell button. It notes the nearest enemy; which spell comes is up to the animator.
class MoxenSpellCaster : public SpellButton {
public:
    static void Describe(Type<MoxenSpellCaster>& type);

    /// Hands the noted enemy over, if there was one, and forgets it.
    Ref<HealthHandler> GetTarget() { return std::exchange(_target, nullptr); }

private:
    bool Prepare() override;

    float _range = 0;
    LayerMask _castLayer;
    Ref<HealthHandler> _target;
};

}  // namespace flushpoint
