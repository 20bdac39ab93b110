#include "engine/physics/Physics.h"
#include "game/services/sound/DeathSoundPlayer.h"

namespace flushpoint {

/// A death sound that plays only when a listener, such as the car, is near.
class DeathSoundPlayerOpenWorld : public DeathSoundPlayer {
public:
    static void Describe(Type<DeathSoundPlayerOpenWorld>& type) {
        type.Inherit<DeathSoundPlayer>();
        type.Field("_castDistance", &DeathSoundPlayerOpenWorld::_castDistance);
        type.Field("_castLayer", &DeathSoundPlayerOpenWorld::_castLayer);
    }

private:
    bool IsHeard() const override { return !GetPhysics().OverlapSphere(Position(), _castDistance, _castLayer).empty(); }

    float _castDistance = 0;
    LayerMask _castLayer;
};

REGISTER_COMPONENT(DeathSoundPlayerOpenWorld);

}  // namespace flushpoint
