#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/services/progression/PlayerStatsHandler.h"

namespace flushpoint {

/// A summon of the laser boss. Unlike a regular enemy it takes up the chase again when the hero walks off.
class GManEnemyCombatHandler : public EnemyCombatHandler {
public:
    static void Describe(Type<GManEnemyCombatHandler>& type) { type.Inherit<EnemyCombatHandler>(); }

    void CancelAttack() override {
        EnemyCombatHandler::CancelAttack();
        _attackCooldownTime = {};
        _movementHandler->SetCombatMode(false);
        AwaitTarget();
    }

private:
    /// Long enough to come after any scaling that the template does when it starts.
    static constexpr float kHealthDelay = 0.1f;
    static constexpr float kHealthTenthsPerLevel = 15.000001f;
    static constexpr float kBaseHealthTenths = 50;

    void WhenStarted() override { SetLeveledHealth(); }

    Routine SetLeveledHealth() {
        co_await RealDelay(kHealthDelay);
        if (_healthHandler->IsDead()) co_return;
        const auto level = static_cast<float>(PlayerStatsHandler::Instance->GetLevel());
        _healthHandler->SetHealth(Truncate(level * kHealthTenthsPerLevel + kBaseHealthTenths) / 10);
    }

    void EachFrame() override {
        if (_movementHandler->GetCombatMode() && !_movementHandler->IsTargetReached()) CancelAttack();
    }

    void OnTargetReachedHandler() override {
        EnemyCombatHandler::OnTargetReachedHandler();
        _firstAttack = false;
    }

    Routine Attack(CancellationToken token) override {
        return token.IsCancelled() ? Routine() : EnemyCombatHandler::Attack(token);
    }
};

REGISTER_COMPONENT(GManEnemyCombatHandler);

}  // namespace flushpoint
