/*
 * Passes on the joystick's direction and refreshes the countdown label each frame from the boss's
 * timer.
 */
#include "game/level/input/BossFightUiHandler.h"

#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "game/level/bosses/BossCombatHandler.h"
#include "game/level/bosses/BossTimerHandler.h"
#include "game/level/hero/PlayerBossCombatHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(BossFightUiHandler);

void BossFightUiHandler::Describe(Type<BossFightUiHandler>& type) {
    type.Field("_joystick", &BossFightUiHandler::_joystick);
    type.Field("_text", &BossFightUiHandler::_text);
}

Vec2 BossFightUiHandler::GetJoystickDirection() const { return _joystick->Direction(); }

// Intialize must have supplied the combat handler by now, and its boss must be set, since both are
// dereferenced here.
void BossFightUiHandler::WhenStarted() { _timer = _combatHandler->GetBoss()->GetTimer(); }

void BossFightUiHandler::EachFrame() {
    // An empty timer hides the label, so a boss without a countdown shows none.
    _text->Self().SetActive(static_cast<bool>(_timer));
    if (_timer) _text->SetNumber(_timer->GetCurrentTime());
}

}  // namespace flushpoint
