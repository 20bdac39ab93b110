/*
 * Scales a base damage by the damage upgrades at the start, then deals it to what the layer mask
 * lets through within range each time Land is called, with a particle effect at the titan.
 */
#include "game/abilities/AbilityDamage.h"
#include "game/abilities/Aim.h"

namespace flushpoint {

/// Hurts everything round the titan when it touches down.
class CameraManLandHandler : public Component {
public:
    static void Describe(Type<CameraManLandHandler>& type) {
        type.Field("_landParticle", &CameraManLandHandler::_landParticle);
        type.Field("_damage", &CameraManLandHandler::_damage);
        type.Field("_damageScale", &CameraManLandHandler::_damageScale);
        type.Field("_castRange", &CameraManLandHandler::_castRange);
        type.Field("_castLayerMask", &CameraManLandHandler::_castLayerMask);
        type.Method("Land", &CameraManLandHandler::Land);
    }

private:
    // Overwrites the base value with the upgraded one, so it must run once: a second pass would
    // scale a number already scaled. Upgrades bought later do not change it.
    void WhenStarted() override { _damage = UpgradedDamage(_damage, _damageScale); }

    void Land() {
        Instantiate(_landParticle, Self());
        DamageAll(GetPhysics().OverlapSphere(Position(), _castRange, _castLayerMask), _damage, *this);
    }

    Prefab<> _landParticle;
    int _damage = 0;
    float _damageScale = 0;
    float _castRange = 0;
    LayerMask _castLayerMask;
};

REGISTER_COMPONENT(CameraManLandHandler);

}  // namespace flushpoint
