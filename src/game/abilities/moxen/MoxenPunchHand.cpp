/*
 * Moves the hand along with its target each frame, while clips call Punch to strike and
 * DestroySelf to remove it. The target, set by Initialize in the base class, only steers the hand;
 * the victims are whoever the box covers at the blow.
 */
#include "game/abilities/Aim.h"
#include "game/abilities/moxen/MoxenHand.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// A fist that follows its target, then flattens everything beneath it.
class MoxenPunchHand : public MoxenHand {
public:
    static void Describe(Type<MoxenPunchHand>& type) {
        type.Field("_boxCast", &MoxenPunchHand::_boxCast);
        type.Field("_LayerCast", &MoxenPunchHand::_layerCast);
        type.Field("_yScale", &MoxenPunchHand::_yScale);
        type.Field("_punchParticle", &MoxenPunchHand::_punchParticle);
        type.Method("Punch", &MoxenPunchHand::Punch);
        type.Method("DestroySelf", &MoxenPunchHand::DestroySelf);
        type.Field("_kickSound", &MoxenPunchHand::_kickSound);
    }

private:
    void EachFrame() override {
        // Once the target is gone the hand stays where it last was, and the punch lands there.
        if (_target) Self().SetPosition(_target->Position());
    }

    void Punch() {
        Instantiate(_punchParticle, Position());
        SoundService::PlaySound(_kickSound);
        for (const Ref<HealthHandler>& victim : OwnersOf<HealthHandler>(OverlapBoxOf(*_boxCast, _layerCast))) {
            victim->Kill(*this);
            const Vec3 scale = victim->Self().LocalScale();
            // The height is set outright, not multiplied: with _yScale at 0.1, a body scaled (2,
            // 2, 2) becomes (2, 0.1, 2).
            victim->Self().SetLocalScale({scale.x, _yScale, scale.z});
        }
    }

    void DestroySelf() { Self().Destroy(); }

    Ref<BoxCollider> _boxCast;
    LayerMask _layerCast;
    float _yScale = 0;
    Prefab<> _punchParticle;
    SoundName _kickSound = "MoxenHand_kick";
};

REGISTER_COMPONENT(MoxenPunchHand);

}  // namespace flushpoint
