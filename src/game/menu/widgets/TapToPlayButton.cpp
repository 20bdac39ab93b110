/*
 * Offers `Play` under a registered name and hands the call to the shared `LevelLoader`, keeping no
 * state itself.
 */
#include "game/services/progression/LevelLoader.h"

namespace flushpoint {

class TapToPlayButton : public Component {
public:
    static void Describe(Type<TapToPlayButton>& type) { type.Method("Play", &TapToPlayButton::Play); }

private:
    void Play() { LevelLoader::Instance->LoadNextLevel(); }
};

REGISTER_COMPONENT(TapToPlayButton);

}  // namespace flushpoint
