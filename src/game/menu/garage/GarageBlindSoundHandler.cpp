/*
 * Exposes two methods by name, so that an animation clip can call them at the right moment, and
 * each plays its own sound through SoundService.
 */
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// The shutter's rattle, asked for by its clips.
class GarageBlindSoundHandler : public Component {
public:
    static void Describe(Type<GarageBlindSoundHandler>& type) {
        type.Field("_in", &GarageBlindSoundHandler::_in);
        type.Field("_out", &GarageBlindSoundHandler::_out);
        type.Method("PlayInSound", &GarageBlindSoundHandler::PlayInSound);
        type.Method("PlayOutSound", &GarageBlindSoundHandler::PlayOutSound);
    }

private:
    void PlayInSound() { SoundService::PlaySound(_in); }
    void PlayOutSound() { SoundService::PlaySound(_out); }

    // In stands for the shutter closing and out for it opening. Both names are defaults that
    // content can replace.
    SoundName _in = "blind_close";
    SoundName _out = "blind_open";
};

REGISTER_COMPONENT(GarageBlindSoundHandler);

}  // namespace flushpoint
