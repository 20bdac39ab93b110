#pragma once

#include <memory>

#include "game/open_world/characters/OpenWorldAIStateMachine.h"
#include "game/open_world/characters/OpenWorldAITarget.h"

namespace flushpoint {

class OpenWorldFightHandler;
class OpenWorldMovementHandler;

/// The brain of an open-world character: its side, its target, its death and its revival. States do the thinking.
class OpenWorldAI : public Component {
public:
    static void Describe(Type<OpenWorldAI>& type);

    virtual void HandleDamage(int damage, DamageSource source = {});
    void Revive();

    /// Whom the character chases or strikes. A target is replaced, never cleared.
    Ref<Object> GetTarget() const { return _currentTarget; }
    void SetTarget(Ref<Object> target) { _currentTarget = target; }
    bool IsDead() const { return _isDead; }
    OpenWorldAIStateMachine& GetStateMachine() { return *_stateMachine; }
    OpenWorldFightHandler& GetFightHandler() const { return *_fightHandler; }
    OpenWorldMovementHandler& GetMovementHandler() const { return *_movementHandler; }
    Ref<HealthHandler> GetHealthHandler() const { return _healthHandler; }
    OpenWorldAITargetType GetTargetType() const { return _targetType; }

    /// Raised before the character counts as dead.
    Event<> OnDeath;
    Event<> OnRevive;

protected:
    void WhenStarted() override;
    virtual void IntializeStateMachine();
    void EachFrame() override { _stateMachine->Update(); }
    virtual void DeathHandler();

    std::unique_ptr<OpenWorldAIStateMachine> _stateMachine;

private:
    Ref<OpenWorldFightHandler> _fightHandler;
    Ref<OpenWorldMovementHandler> _movementHandler;
    Ref<HealthHandler> _healthHandler;
    OpenWorldAITargetType _targetType = OpenWorldAITargetType::Toilet;
    Ref<Object> _currentTarget;
    bool _isDead = false;
};

}  // namespace flushpoint
