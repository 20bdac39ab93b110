/*
 * Works in stages: Initialize puts the hand on the target, ActivateTargetMovement kills the target
 * and starts the pull toward the pickup point, and DestroyTarget removes both. In between,
 * EachFrame carries the body along and shrinks it while it is at that point.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "game/abilities/Aim.h"
#include "game/abilities/moxen/MoxenHand.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// A hand that lifts its target into its palm and squeezes it to nothing.
class MoxenSquishHandHandler : public MoxenHand {
public:
    static void Describe(Type<MoxenSquishHandHandler>& type) {
        type.Field("_pickupPoint", &MoxenSquishHandHandler::_pickupPoint);
        type.Field("_pickupSpeed", &MoxenSquishHandHandler::_pickupSpeed);
        type.Field("_scaleSpeed", &MoxenSquishHandHandler::_scaleSpeed);
        type.Method("ActivateTargetMovement", &MoxenSquishHandHandler::ActivateTargetMovement);
        type.Method("DestroyTarget", &MoxenSquishHandHandler::DestroyTarget);
        type.Field("_grabSound", &MoxenSquishHandHandler::_grabSound);
    }

    void Initialize(HealthHandler& target) override {
        MoxenHand::Initialize(target);
        // Looked up once and kept, as the pull needs it later. It may be null, so it is tested
        // before use.
        _agent = target.Self().Get<NavMeshAgent>();
        SoundService::PlaySound(_grabSound);
    }

private:
    // The target shrinks whenever it is in the palm, however it got there.
    void EachFrame() override {
        if (!_target) return;
        if (_moveTarget) StepToward(_target->Self(), _pickupPoint->Position(), _pickupSpeed * DeltaTime());
        if (IsAt(_target->Position(), _pickupPoint->Position())) Shrink(_target->Self(), _scaleSpeed * DeltaTime());
    }

    void ActivateTargetMovement() {
        _moveTarget = true;
        // An agent left on would go on steering the body and work against the pull.
        if (_agent) _agent->SetEnabled(false);
        if (_target) _target->Kill(*this);
    }

    void DestroyTarget() {
        // The target may have been removed already; the hand must go all the same, so its own
        // destruction stands outside the test.
        if (_target) _target->Self().Destroy();
        Self().Destroy();
    }

    Ref<Object> _pickupPoint;
    float _pickupSpeed = 0;
    float _scaleSpeed = 0;
    Ref<NavMeshAgent> _agent;
    // Never set back, so a pull once begun lasts as long as the hand.
    bool _moveTarget = false;
    SoundName _grabSound = "grab_grobbel";
};

REGISTER_COMPONENT(MoxenSquishHandHandler);

}  // namespace flushpoint
