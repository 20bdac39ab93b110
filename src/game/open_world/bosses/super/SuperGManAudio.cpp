/*
 * Passes calls made by registered name on to SoundService, each method playing the sound named in
 * its matching field. The class keeps no state besides those names, so the calls may come in any
 * order and repeat.
 */
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// The super boss's sounds, which its clips play at their moments.
class SuperGManAudio : public Component {
public:
    static void Describe(Type<SuperGManAudio>& type) {
        using Self = SuperGManAudio;
        // The registered strings write GMan with a capital G while the members start with a small
        // one. The two spellings are separate: the string is the name seen from outside, the
        // pointer picks the member.
        type.Field("_GManBridgeClipName", &Self::_gManBridgeClipName);
        type.Field("_GManDisappearClipName", &Self::_gManDisappearClipName);
        type.Field("_GManFlyEndClipName", &Self::_gManFlyEndClipName);
        type.Field("_GManGlassBrokenClipName", &Self::_gManGlassBrokenClipName);
        // The spelling Lef is shared by this field, its method and both registered strings. A
        // changed string no longer matches whatever refers to it by the old name.
        type.Field("_GManLefClipName", &Self::_gManLefClipName);
        type.Field("_GManStartClipName", &Self::_gManStartClipName);
        type.Method("PlayGManBridgeClip", &Self::PlayGManBridgeClip);
        type.Method("PlayGManDisappearClip", &Self::PlayGManDisappearClip);
        type.Method("PlayGManFlyEndClip", &Self::PlayGManFlyEndClip);
        type.Method("PlayGManGlassBrokenClip", &Self::PlayGManGlassBrokenClip);
        type.Method("PlayGManLefClip", &Self::PlayGManLefClip);
        type.Method("PlayGManStartClip", &Self::PlayGManStartClip);
    }

private:
    // PlaySound is a static call, so the component needs no reference to a sound object.
    void PlayGManBridgeClip() { SoundService::PlaySound(_gManBridgeClipName); }
    void PlayGManDisappearClip() { SoundService::PlaySound(_gManDisappearClipName); }
    void PlayGManFlyEndClip() { SoundService::PlaySound(_gManFlyEndClipName); }
    void PlayGManGlassBrokenClip() { SoundService::PlaySound(_gManGlassBrokenClipName); }
    void PlayGManLefClip() { SoundService::PlaySound(_gManLefClipName); }
    void PlayGManStartClip() { SoundService::PlaySound(_gManStartClipName); }

    SoundName _gManBridgeClipName;
    SoundName _gManDisappearClipName;
    SoundName _gManFlyEndClipName;
    SoundName _gManGlassBrokenClipName;
    SoundName _gManLefClipName;
    SoundName _gManStartClipName;
};

REGISTER_COMPONENT(SuperGManAudio);

}  // namespace flushpoint
