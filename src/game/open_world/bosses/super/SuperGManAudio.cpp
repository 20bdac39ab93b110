#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// The super boss's sounds, which its clips play at their moments.
class SuperGManAudio : public Component {
public:
    static void Describe(Type<SuperGManAudio>& type) {
        using Self = SuperGManAudio;
        type.Field("_GManBridgeClipName", &Self::_GManBridgeClipName);
        type.Field("_GManDisappearClipName", &Self::_GManDisappearClipName);
        type.Field("_GManFlyEndClipName", &Self::_GManFlyEndClipName);
        type.Field("_GManGlassBrokenClipName", &Self::_GManGlassBrokenClipName);
        type.Field("_GManLefClipName", &Self::_GManLefClipName);
        type.Field("_GManStartClipName", &Self::_GManStartClipName);
        type.Method("PlayGManBridgeClip", &Self::PlayGManBridgeClip);
        type.Method("PlayGManDisappearClip", &Self::PlayGManDisappearClip);
        type.Method("PlayGManFlyEndClip", &Self::PlayGManFlyEndClip);
        type.Method("PlayGManGlassBrokenClip", &Self::PlayGManGlassBrokenClip);
        type.Method("PlayGManLefClip", &Self::PlayGManLefClip);
        type.Method("PlayGManStartClip", &Self::PlayGManStartClip);
    }

private:
    void PlayGManBridgeClip() { SoundService::PlaySound(_GManBridgeClipName); }
    void PlayGManDisappearClip() { SoundService::PlaySound(_GManDisappearClipName); }
    void PlayGManFlyEndClip() { SoundService::PlaySound(_GManFlyEndClipName); }
    void PlayGManGlassBrokenClip() { SoundService::PlaySound(_GManGlassBrokenClipName); }
    void PlayGManLefClip() { SoundService::PlaySound(_GManLefClipName); }
    void PlayGManStartClip() { SoundService::PlaySound(_GManStartClipName); }

    SoundName _GManBridgeClipName;
    SoundName _GManDisappearClipName;
    SoundName _GManFlyEndClipName;
    SoundName _GManGlassBrokenClipName;
    SoundName _GManLefClipName;
    SoundName _GManStartClipName;
};

REGISTER_COMPONENT(SuperGManAudio);

}  // namespace flushpoint
