/*
 * Offers a Buy method, callable by name, that asks GarageLevelsHandler to make the purchase and
 * celebrates only if it went through. The handler decides whether the level can be bought, so no
 * price is checked here.
 */
#include "game/services/garage/GarageLevelsHandler.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// Pays for the current garage level, with a show of sparks.
class GarageBuybutton : public Component {
public:
    static void Describe(Type<GarageBuybutton>& type) {
        type.Field("_particleSpawnPosition", &GarageBuybutton::_particleSpawnPosition);
        type.Field("_particle", &GarageBuybutton::_particle);
        type.Field("_particleSpawnPosition2", &GarageBuybutton::_particleSpawnPosition2);
        type.Field("_particle2", &GarageBuybutton::_particle2);
        type.Field("_upgradeSound", &GarageBuybutton::_upgradeSound);
        type.Method("Buy", &GarageBuybutton::Buy);
    }

private:
    void Buy() {
        // A refused purchase ends here, with no sparks and no sound.
        if (!GarageLevelsHandler::Instance->BuyLevel()) return;
        // Each effect has its own spawn object, and both must be assigned, since they are
        // dereferenced unchecked.
        Instantiate(_particle, *_particleSpawnPosition);
        Instantiate(_particle2, *_particleSpawnPosition2);
        SoundService::PlaySound(_upgradeSound);
    }

    Ref<Object> _particleSpawnPosition;
    Prefab<> _particle;
    Ref<Object> _particleSpawnPosition2;
    Prefab<> _particle2;
    SoundName _upgradeSound = "car_upgrade";
};

REGISTER_COMPONENT(GarageBuybutton);

}  // namespace flushpoint
