#include "engine/animation/Animator.h"
#include "game/level/hero/PlayerBehaviour.h"
#include "game/level/hero/PlayerBossCombatHandler.h"
#include "game/level/hero/PlayerBossFightMovementHandler.h"
#include "game/level/hero/PlayerCombatHandler.h"
#include "game/level/hero/RouteMovementHandler.h"

namespace flushpoint {

/// Mirrors what the hero is doing into the parameters of its model's animator.
class PlayerAnimationHandler : public Component {
public:
    static void Describe(Type<PlayerAnimationHandler>& type) {
        type.Field("_movementHandler", &PlayerAnimationHandler::_movementHandler);
        type.Field("_bossFightMovementHandler", &PlayerAnimationHandler::_bossFightMovementHandler);
        type.Field("_combatHandler", &PlayerAnimationHandler::_combatHandler);
        type.Field("_bossCombatHandler", &PlayerAnimationHandler::_bossCombatHandler);
        type.Field("_kickAnimationCount", &PlayerAnimationHandler::_kickAnimationCount);
        type.Field("_healthHandler", &PlayerAnimationHandler::_healthHandler);
        type.Field("_visualsLoader", &PlayerAnimationHandler::_visualsLoader);
        type.Field("_player", &PlayerAnimationHandler::_player);
    }

private:
    void WhenCreated() override {
        ListenOnce(_visualsLoader->OnVisualsSpawned,
                   [this] { _animator = _visualsLoader->GetVisuals()->Get<Animator>(); });
    }

    void WhenStarted() override {
        ListenOnce(_healthHandler->OnDeath, [this] { _animator->SetTrigger("Death"); });
    }

    void EachFrame() override {
        const Vec3 heading = glm::conjugate(Rotation()) * _bossFightMovementHandler->GetCurrentVelocity();
        Animator& animator = *_animator;
        animator.SetBool("Claw", _player->GetClawed());
        animator.SetFloat("XAxis", heading.x);
        animator.SetFloat("YAxis", heading.z);
        animator.SetBool("IsMoving", _movementHandler->IsMoving());
        animator.SetBool("IsMovingBossFight", _bossFightMovementHandler->IsMoving());
        animator.SetBool("Attack", _combatHandler->IsAttacking());
        animator.SetBool("AttackBoss", _bossCombatHandler->IsAttacking());
        animator.SetBool("Block", _combatHandler->IsDefending());
        animator.SetFloat("Speed", _bossFightMovementHandler->Speed());
        if (!_combatHandler->IsAttacking()) animator.SetInt("KickIndex", GetRandom().Range(0, _kickAnimationCount - 1));
    }

    Ref<RouteMovementHandler> _movementHandler;
    Ref<PlayerBossFightMovementHandler> _bossFightMovementHandler;
    Ref<PlayerCombatHandler> _combatHandler;
    Ref<PlayerBossCombatHandler> _bossCombatHandler;
    /// One more than the number of kicks that are drawn from.
    int _kickAnimationCount = 0;
    Ref<HealthHandler> _healthHandler;
    Ref<PlayerVisualsLoader> _visualsLoader;
    Ref<PlayerBehaviour> _player;
    Ref<Animator> _animator;
};

REGISTER_COMPONENT(PlayerAnimationHandler);

}  // namespace flushpoint
