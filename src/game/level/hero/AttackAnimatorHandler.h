#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// On a hero's model: announces the moment at which an attack clip lands.
class AttackAnimatorHandler : public Component {
public:
    static void Describe(Type<AttackAnimatorHandler>& type);

    void TriggerAttack() { OnAttackAnimation.Raise(); }

    Event<> OnAttackAnimation;
};

}  // namespace flushpoint
