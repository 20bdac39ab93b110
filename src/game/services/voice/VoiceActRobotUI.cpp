/*
 * Offers five methods to animation clips, each of which passes its own configured line name to
 * VoiceActPlayer. It keeps no record of what was played, so a clip that calls twice asks twice.
 */
#include "game/services/voice/VoiceActPlayer.h"

namespace flushpoint {

/// The lines of the garage's robot progress display, asked for by its clips.
class VoiceActRobotUI : public Component {
public:
    static void Describe(Type<VoiceActRobotUI>& type) {
        type.Field("_introductionClipName", &VoiceActRobotUI::_introductionClipName);
        type.Field("_carClipName", &VoiceActRobotUI::_carClipName);
        type.Field("_firstDetailInstalledClipName", &VoiceActRobotUI::_firstDetailInstalledClipName);
        type.Field("_needUpgradeClipName", &VoiceActRobotUI::_needUpgradeClipName);
        type.Field("_robotFullClipName", &VoiceActRobotUI::_robotFullClipName);
        // Clips reach the methods by these strings, so a changed string no longer matches the
        // clips that use it.
        type.Method("PlayIntroductionClip", &VoiceActRobotUI::PlayIntroductionClip);
        type.Method("PlayCarClip", &VoiceActRobotUI::PlayCarClip);
        type.Method("PlayFirstDetailInstalled", &VoiceActRobotUI::PlayFirstDetailInstalled);
        type.Method("PlayNeedUpdgradeClip", &VoiceActRobotUI::PlayNeedUpdgradeClip);
        type.Method("RobotFullClip", &VoiceActRobotUI::RobotFullClip);
    }

private:
    // These use Play, not ForcePlay: a line asked for while another shows or cools down is
    // dropped, and the clip is not told.
    void PlayIntroductionClip() { VoiceActPlayer::Instance->Play(_introductionClipName); }
    void PlayCarClip() { VoiceActPlayer::Instance->Play(_carClipName); }
    void PlayFirstDetailInstalled() { VoiceActPlayer::Instance->Play(_firstDetailInstalledClipName); }
    void PlayNeedUpdgradeClip() { VoiceActPlayer::Instance->Play(_needUpgradeClipName); }
    void RobotFullClip() { VoiceActPlayer::Instance->Play(_robotFullClipName); }

    // Each name has to equal the ClipName of a track in VoiceActPlayer, or the request only logs
    // an error.
    std::string _introductionClipName;
    std::string _carClipName;
    std::string _firstDetailInstalledClipName;
    std::string _needUpgradeClipName;
    std::string _robotFullClipName;
};

REGISTER_COMPONENT(VoiceActRobotUI);

}  // namespace flushpoint
