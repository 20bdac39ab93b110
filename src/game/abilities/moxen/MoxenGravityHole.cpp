/*
 * Gathers the living around it once, at the start, and from then on works on that list alone, so
 * latecomers are not touched. Each frame it kills those still alive and pulls, shrinks and spins
 * the bodies, and when it is destroyed it destroys the ones that are left.
 */
#include "game/abilities/Aim.h"

namespace flushpoint {

/// Swallows those who are near when it opens, and takes them with it when it closes.
class MoxenGravityHole : public Component {
public:
    static void Describe(Type<MoxenGravityHole>& type) {
        type.Field("_boxCast", &MoxenGravityHole::_boxCast);
        type.Field("_layerCast", &MoxenGravityHole::_layerCast);
        type.Field("_gravityForce", &MoxenGravityHole::_gravityForce);
        type.Field("_degreesPerSecond", &MoxenGravityHole::_degreesPerSecond);
        type.Field("_sizeSpeed", &MoxenGravityHole::_sizeSpeed);
    }

private:
    // It reaches twice as far as its box.
    void WhenStarted() override {
        // The full size is passed as the reach to each side of the centre: a box 4 wide catches
        // bodies up to 4 away, not 2.
        _hits =
            LivingOf(GetPhysics().OverlapBox(_boxCast->Position(), _boxCast->Size(), _boxCast->Rotation(), _layerCast));
    }

    void EachFrame() override {
        for (const Ref<HealthHandler>& hit : _hits) {
            // Something else may have removed the body since the list was made.
            if (!hit) continue;
            // The pull goes on for many frames after death, so this keeps a corpse from being
            // killed again in each of them.
            if (!hit->IsDead()) hit->Kill(*this);
            Object& victim = hit->Self();
            StepToward(victim, Position(), _gravityForce * DeltaTime());
            Shrink(victim, _sizeSpeed * DeltaTime());
            victim.SetRotation(victim.Rotation() * AngleAxis(_degreesPerSecond * DeltaTime(), kUp));
        }
    }

    void WhenDestroyed() override {
        for (const Ref<HealthHandler>& hit : _hits) {
            if (hit) hit->Self().Destroy();
        }
    }

    Ref<BoxCollider> _boxCast;
    LayerMask _layerCast;
    float _gravityForce = 0;
    float _degreesPerSecond = 0;
    float _sizeSpeed = 0;
    std::vector<Ref<HealthHandler>> _hits;
};

REGISTER_COMPONENT(MoxenGravityHole);

}  // namespace flushpoint
