#include "game/services/garage/GarageLevelsHandler.h"

namespace flushpoint {

/// Drives out to the current garage level.
class PlayButtonGarage : public Component {
public:
    static void Describe(Type<PlayButtonGarage>& type) { type.Method("Play", &PlayButtonGarage::Play); }

private:
    void Play() { GarageLevelsHandler::Instance->PlayLevel(); }
};

REGISTER_COMPONENT(PlayButtonGarage);

}  // namespace flushpoint
