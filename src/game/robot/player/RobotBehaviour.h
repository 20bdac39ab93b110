#pragma once

#include "engine/content/Type.h"
#include "game/common/HealthHandler.h"

namespace flushpoint {

class RobotCombatHandler;
class RobotInputHandler;
class RobotMovementHandler;

/// The root of the giant robot, by which its enemies know it. It repairs itself when left alone for a while.
class RobotBehaviour : public Component {
public:
    static void Describe(Type<RobotBehaviour>& type);

    Ref<RobotMovementHandler> GetMovementHandler() const { return _movementHandler; }
    Ref<RobotInputHandler> GetInputHandler() const { return _inputHandler; }
    Ref<RobotCombatHandler> GetCombatHandler() const { return _combatHandler; }
    Ref<HealthHandler> GetHealthHandler() const { return _healthHandler; }
    bool IsDead() const { return _healthHandler->IsDead(); }
    void HandleDamage(int damage, DamageSource source = {}) { _healthHandler->ApplyDamage(damage, source); }

private:
    void WhenStarted() override;
    Routine Heal();

    Ref<RobotMovementHandler> _movementHandler;
    Ref<RobotCombatHandler> _combatHandler;
    Ref<RobotInputHandler> _inputHandler;
    Ref<HealthHandler> _healthHandler;
    /// The pause after a hit. It runs down by one healing step a frame at most, so it outlasts as many seconds.
    float _timeToHeal = 0;
    float _timeElapsed = 0;
    /// Kept here because each healing step lowers the health's own maximum to the healed value.
    int _maxHealth = 0;
};

}  // namespace flushpoint
