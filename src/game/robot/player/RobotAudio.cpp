/*
 * Keeps the jetpack's looping source in step with the movement handler by asking it every frame,
 * and plays the single sounds through SoundService. EachFrame also plays the end sound as the
 * jetpack goes off. The Play methods are private, and registering them by name is what opens them
 * to the robot's clips.
 */
#include <utility>

#include "engine/audio/AudioSource.h"
#include "game/robot/player/RobotMovementHandler.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// The jetpack's roar, and the sounds that the robot's clips call for.
class RobotAudio : public Component {
public:
    static void Describe(Type<RobotAudio>& type) {
        type.Field("_movementHandler", &RobotAudio::_movementHandler);
        type.Field("_idleFlySource", &RobotAudio::_idleFlySource);
        type.Field("_flyStartClip", &RobotAudio::_flyStartClip);
        type.Field("_flyEndClip", &RobotAudio::_flyEndClip);
        type.Field("_flyLoopClip", &RobotAudio::_flyLoopClip);
        type.Field("_flyWalkClip", &RobotAudio::_flyWalkClip);
        type.Field("_flyWalk2Clip", &RobotAudio::_flyWalk2Clip);
        type.Method("PlayFlyStartSound", &RobotAudio::PlayFlyStartSound);
        type.Method("PlayFlyLoopSound", &RobotAudio::PlayFlyLoopSound);
        type.Method("PlayFlyEndSound", &RobotAudio::PlayFlyEndSound);
        type.Method("PlayFlyWalkSound", &RobotAudio::PlayFlyWalkSound);
    }

private:
    void EachFrame() override {
        if (_movementHandler->JetpackActive()) {
            _endSoundPlayed = false;
            // This runs in every frame of a flight, so Play is called only when the source is
            // silent.
            if (!_idleFlySource->IsPlaying()) _idleFlySource->Play();
        } else {
            _idleFlySource->Stop();
            // The exchange sets the flag and returns its old value, so the end sound plays in the
            // first frame after a flight and not in those that follow.
            if (!std::exchange(_endSoundPlayed, true)) PlayFlyEndSound();
        }
    }

    void PlayFlyStartSound() { SoundService::PlaySound(_flyStartClip); }
    void PlayFlyLoopSound() { SoundService::PlaySound(_flyLoopClip); }
    void PlayFlyEndSound() { SoundService::PlaySound(_flyEndClip); }

    void PlayFlyWalkSound() {
        // _playedOne is false at first, so the steps begin with _flyWalk2Clip and then take turns.
        SoundService::PlaySound(_playedOne ? _flyWalkClip : _flyWalk2Clip);
        _playedOne = !_playedOne;
    }

    Ref<RobotMovementHandler> _movementHandler;
    Ref<AudioSource> _idleFlySource;
    SoundName _flyStartClip{"fly_start 1"};
    SoundName _flyEndClip{"fly_end 1"};
    SoundName _flyLoopClip{"fly_loop"};
    SoundName _flyWalkClip{"robot_walk"};
    SoundName _flyWalk2Clip{"robot_walk2"};
    bool _playedOne = false;
    // True from the start, so that a robot that has not flown yet does not play the end sound in
    // its first frame.
    bool _endSoundPlayed = true;
};

REGISTER_COMPONENT(RobotAudio);

}  // namespace flushpoint
