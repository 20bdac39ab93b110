#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

/// Lifts the hero's health bar to suit the skin's height.
class HealthBarOffsetLoader : public Component {
    void WhenStarted() override { Self().SetLocalPosition(EquippedSkin().HealthBarOffset); }
};

REGISTER_COMPONENT(HealthBarOffsetLoader);

}  // namespace flushpoint
