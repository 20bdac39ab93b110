/*
 * Lets an animation clip drive the saw by method name. Cut passes the blow on to the combat
 * handler, which damages the player, and PlaySawSound plays the configured sound.
 */
#include "game/level/enemies/saw/GrobbelTrashCombatHandler.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// The events of the saw's clip.
class GrobbelTrashAnimatorAttackHandler : public Component {
public:
    static void Describe(Type<GrobbelTrashAnimatorAttackHandler>& type) {
        type.Field("_combatHandler", &GrobbelTrashAnimatorAttackHandler::_combatHandler);
        type.Method("Cut", &GrobbelTrashAnimatorAttackHandler::Cut);
        type.Method("PlaySawSound", &GrobbelTrashAnimatorAttackHandler::PlaySawSound);
        type.Field("_sawSound", &GrobbelTrashAnimatorAttackHandler::_sawSound);
    }

private:
    // Each call is a full hit, so a clip that calls this twice deals the damage twice.
    void Cut() { _combatHandler->Cut(); }
    void PlaySawSound() { SoundService::PlaySound(_sawSound); }

    Ref<GrobbelTrashCombatHandler> _combatHandler;
    SoundName _sawSound = "saw";
};

REGISTER_COMPONENT(GrobbelTrashAnimatorAttackHandler);

}  // namespace flushpoint
