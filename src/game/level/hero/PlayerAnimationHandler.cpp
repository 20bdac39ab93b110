/*
 * Polls the hero's movement and combat components every frame and writes their state to the
 * animator of the spawned model. Route and arena have separate parameters for moving and
 * attacking, so both sets are written all the time, whichever is in use. Death is the exception:
 * it is a trigger, fired once from the health handler's event. The animator belongs to the model,
 * so it is fetched when PlayerVisualsLoader reports the spawn.
 */
#include "engine/animation/Animator.h"
#include "game/level/hero/PlayerBehaviour.h"
#include "game/level/hero/PlayerBossCombatHandler.h"
#include "game/level/hero/PlayerBossFightMovementHandler.h"
#include "game/level/hero/PlayerCombatHandler.h"
#include "game/level/hero/RouteMovementHandler.h"
#include "game/services/skins/HeroAnimator.h"

namespace flushpoint {

/// Mirrors what the hero is doing into the parameters of its model's animator, which every skin's model offers.
class PlayerAnimationHandler : public Component {
public:
    static void Describe(Type<PlayerAnimationHandler>& type) {
        type.Field("_movementHandler", &PlayerAnimationHandler::_movementHandler);
        type.Field("_bossFightMovementHandler", &PlayerAnimationHandler::_bossFightMovementHandler);
        type.Field("_combatHandler", &PlayerAnimationHandler::_combatHandler);
        type.Field("_bossCombatHandler", &PlayerAnimationHandler::_bossCombatHandler);
        type.Field("_kickAnimationCount", &PlayerAnimationHandler::_kickAnimationCount).AtLeast(1);
        type.Field("_healthHandler", &PlayerAnimationHandler::_healthHandler);
        type.Field("_visualsLoader", &PlayerAnimationHandler::_visualsLoader);
        type.Field("_player", &PlayerAnimationHandler::_player);
    }

private:
    void WhenCreated() override {
        // PlayerVisualsLoader raises this event from its own WhenStarted, so the listener has to
        // be in place by then; hence it is added at creation.
        ListenOnce(_visualsLoader->OnVisualsSpawned,
                   [this] { _animator = _visualsLoader->GetVisuals()->Get<Animator>(); });
    }

    void WhenStarted() override {
        ListenOnce(_healthHandler->OnDeath, [this] { _animator->SetTrigger(HeroAnimator::kDeath); });
    }

    void EachFrame() override {
        // Undoes the hero's rotation to turn the world velocity into one relative to the hero. A
        // hero who faces world +x and walks along +x gets x = 0 and z = 1, which reads as straight
        // ahead. The velocity comes normalized, so the two axes carry direction and kSpeed carries
        // the pace.
        const Vec3 heading = glm::conjugate(Rotation()) * _bossFightMovementHandler->GetCurrentVelocity();
        // Needs the model to have been spawned, since _animator is filled by the spawn listener.
        Animator& animator = *_animator;
        animator.SetBool(HeroAnimator::kClaw, _player->GetClawed());
        animator.SetFloat(HeroAnimator::kXAxis, heading.x);
        animator.SetFloat(HeroAnimator::kYAxis, heading.z);
        animator.SetBool(HeroAnimator::kMoving, _movementHandler->IsMoving());
        animator.SetBool(HeroAnimator::kMovingInArena, _bossFightMovementHandler->IsMoving());
        animator.SetBool(HeroAnimator::kAttack, _combatHandler->IsAttacking());
        animator.SetBool(HeroAnimator::kAttackInArena, _bossCombatHandler->IsAttacking());
        animator.SetBool(HeroAnimator::kBlock, _combatHandler->IsDefending());
        animator.SetFloat(HeroAnimator::kSpeed, _bossFightMovementHandler->Speed());
        // The index is redrawn while no attack runs and held during one, so the chosen kick cannot
        // change halfway through its clip. With a count of 4 the draw is from 0, 1 and 2.
        if (!_combatHandler->IsAttacking())
            animator.SetInt(HeroAnimator::kKickIndex, GetRandom().Range(0, _kickAnimationCount - 1));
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
