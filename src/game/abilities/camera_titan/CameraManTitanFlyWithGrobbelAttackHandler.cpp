/*
 * Looks at intervals for a single light enemy in reach, signals the animator, and then lets named
 * methods drive the grab. SetAttacking comes first and raises _grabing, InitiateGrab starts the
 * Carry routine on the saved enemy, and DisableAttacking lowers the flag, which allows Carry to
 * finish. CancelGrab, also run when the component is disabled, stops a carry through its token.
 * The flag is shared: it keeps Carry going and keeps ChooseVictim from picking anyone new.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/abilities/Aim.h"
#include "game/common/PeriodicTimer.h"
#include "game/level/enemies/CameraTitanFlyable.h"
#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/level/hero/PlayerCombatHandler.h"
#include "game/level/hero/RouteMovementHandler.h"

namespace flushpoint {

/// Makes the titan seize a light enemy that stands alone beside it, and carry it off.
class CameraManTitanFlyWithGrobbelAttackHandler : public Component {
public:
    static void Describe(Type<CameraManTitanFlyWithGrobbelAttackHandler>& type) {
        type.Field("_animator", &CameraManTitanFlyWithGrobbelAttackHandler::_animator);
        type.Field("_castRange", &CameraManTitanFlyWithGrobbelAttackHandler::_castRange);
        type.Field("_castLayer", &CameraManTitanFlyWithGrobbelAttackHandler::_castLayer);
        type.Field("_grabPoint", &CameraManTitanFlyWithGrobbelAttackHandler::_grabPoint);
        type.Field("_grobbelMoveToGrabPointSpeed",
                   &CameraManTitanFlyWithGrobbelAttackHandler::_grobbelMoveToGrabPointSpeed);
        type.Field("_castFrequency", &CameraManTitanFlyWithGrobbelAttackHandler::_castFrequency).Above(0);
        type.Method("SetAttacking", &CameraManTitanFlyWithGrobbelAttackHandler::SetAttacking);
        type.Method("InitiateGrab", &CameraManTitanFlyWithGrobbelAttackHandler::InitiateGrab);
        type.Method("DisableAttacking", &CameraManTitanFlyWithGrobbelAttackHandler::DisableAttacking);
        type.Method("CancelGrab", &CameraManTitanFlyWithGrobbelAttackHandler::CancelGrab);
        type.Method("DestroyGrobbel", &CameraManTitanFlyWithGrobbelAttackHandler::DestroyGrobbel);
        type.Parameter("_flyWithGrobbelBool", &CameraManTitanFlyWithGrobbelAttackHandler::_flyWithGrobbelBool,
                       &CameraManTitanFlyWithGrobbelAttackHandler::_animator);
    }

private:
    void WhenStarted() override {
        _combatHandler = Self().GetInParent<PlayerCombatHandler>();
        _movementHandler = Self().GetInParent<RouteMovementHandler>();
    }

    void WhenDisabled() override { CancelGrab(); }

    void EachFrame() override {
        if (!_movementHandler) return;
        // The bool is true only for the frame in which the timer ticks and a victim is found; the
        // next frame usually sets it back to false. The && also keeps the search from running on
        // every frame.
        _animator->SetBool(_flyWithGrobbelBool, _castTimer.Tick(DeltaTime(), _castFrequency) && ChooseVictim());
    }

    bool ChooseVictim() {
        if (_grabing || !_combatHandler || !_combatHandler->InCombatState() || _movementHandler->IsMoving())
            return false;
        auto victims = LivingAround<EnemyCombatHandler>(*this, _castRange, _castLayer);
        // Enemies without CameraTitanFlyable are dropped before the count, so one light enemy
        // among three heavy ones is still taken, while two light ones are both left alone.
        std::erase_if(victims, [](Ref<EnemyCombatHandler> enemy) { return !enemy->Self().Get<CameraTitanFlyable>(); });
        if (victims.size() != 1) return false;
        _savedEnemy = victims.front();
        return true;
    }

    // Takes the victim by value, so a later choice in _savedEnemy cannot switch the enemy halfway.
    // An empty or already dead victim ends the routine before anything is changed.
    Routine Carry(Ref<EnemyCombatHandler> victim, CancellationToken token) {
        if (!victim || victim->GetHealthHandler().IsDead()) co_return;
        victim->GetHealthHandler().Kill(*this);
        // With the agent off, navigation does not steer the body while the loop below moves it.
        victim->Self().Get<NavMeshAgent>()->SetEnabled(false);
        // Both conditions must clear: the body follows the grab point for as long as the grab
        // lasts, and after the release it still has to arrive. If _grabing were never raised, the
        // carry would end on first reaching the point.
        while (_grabing || !IsAt(victim->Position(), _grabPoint->Position())) {
            const bool goesOn = co_await NextFrame(token);
            // The victim may have been destroyed during the wait, so it is checked again before
            // use. A cancelled carry leaves here too, without reaching the Destroy below.
            if (!goesOn || !victim) co_return;
            // The goal is read anew each frame because the grab point can move. A speed of 6 at
            // 0.02 seconds a frame gives a step of at most 0.12.
            StepToward(victim->Self(), _grabPoint->Position(), _grobbelMoveToGrabPointSpeed * DeltaTime());
        }
        victim->Self().Destroy();
    }

    // Keeps three things in step: the flag that Carry and ChooseVictim read, the hero's attacking
    // state, and the frozen rotation. Each call to raise them needs one to lower them.
    void SetGrabbing(bool grabbing) {
        _grabing = grabbing;
        _combatHandler->SetAttacking(grabbing);
        _movementHandler->FreezeRotation(grabbing);
    }

    void SetAttacking() { SetGrabbing(true); }
    void DisableAttacking() { SetGrabbing(false); }
    void InitiateGrab() { Carry(_savedEnemy, _grabCancellationTokenSource.Token()); }
    void CancelGrab() { _grabCancellationTokenSource.Cancel(); }
    /// Marks the throw in a clip. It is the carry that removes the victim.
    void DestroyGrobbel() {}

    Ref<Animator> _animator;
    std::string _flyWithGrobbelBool = "FlyWithGrobbel";
    float _castRange = 0;
    LayerMask _castLayer;
    Ref<Object> _grabPoint;
    float _grobbelMoveToGrabPointSpeed = 0;
    float _castFrequency = 0;
    PeriodicTimer _castTimer;
    Ref<PlayerCombatHandler> _combatHandler;
    Ref<RouteMovementHandler> _movementHandler;
    CancellationSource _grabCancellationTokenSource;
    Ref<EnemyCombatHandler> _savedEnemy;
    bool _grabing = false;
};

REGISTER_COMPONENT(CameraManTitanFlyWithGrobbelAttackHandler);

}  // namespace flushpoint
