#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class RobotCombatHandler;
class RobotFlame;

/// Keeps the flame lit for the length of a kick.
class RobotAttackFlame : public Component {
public:
    static void Describe(Type<RobotAttackFlame>& type);

    void Attack();

private:
    void WhenStarted() override;
    void EndAttack() { _flameSpawner->SetActive(false); }

    Ref<Object> _flameSpawner;
    Ref<RobotFlame> _robotFlame;
    Ref<RobotCombatHandler> _combatHandler;
};

}  // namespace flushpoint
