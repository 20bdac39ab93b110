#include "game/abilities/Aim.h"

namespace flushpoint {

/// Kills whatever lives in its box as it appears.
class MoxenDeathCloudHandler : public Component {
public:
    static void Describe(Type<MoxenDeathCloudHandler>& type) {
        type.Field("_boxCast", &MoxenDeathCloudHandler::_boxCast);
        type.Field("_deathParticle", &MoxenDeathCloudHandler::_deathParticle);
        type.Field("_particleOffset", &MoxenDeathCloudHandler::_particleOffset);
        type.Field("_LayerCast", &MoxenDeathCloudHandler::_layerCast);
    }

private:
    // A corpse in the box is passed over: stopping at it would spare the living behind it, and a body with two
    // colliders would spare everyone listed after its second one.
    void WhenStarted() override {
        for (const Ref<HealthHandler>& victim : OwnersOf<HealthHandler>(OverlapBoxOf(*_boxCast, _layerCast))) {
            if (victim->IsDead()) continue;
            victim->Kill(*this);
            Instantiate(_deathParticle, victim->Position() + _particleOffset);
        }
    }

    Ref<BoxCollider> _boxCast;
    Prefab<> _deathParticle;
    Vec3 _particleOffset{0};
    LayerMask _layerCast;
};

REGISTER_COMPONENT(MoxenDeathCloudHandler);

}  // namespace flushpoint
