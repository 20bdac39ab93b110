/*
 * Turns the on-screen controls into something the hero's code can use: the fight button is relayed
 * as an event, while the defend button and joystick are polled. Entering the arena swaps the main
 * buttons for a spawned overlay, and leaving reverses that. Visibility of the main buttons goes
 * through MainUIActive, which also obeys the end of the fight.
 */
#include "game/level/input/InputHandler.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/level/hero/PlayerBossCombatHandler.h"
#include "game/level/input/BossFightUiHandler.h"
#include "game/level/input/DefendButton.h"

namespace flushpoint {

REGISTER_COMPONENT(InputHandler);

void InputHandler::Describe(Type<InputHandler>& type) {
    type.Field("_fightButton", &InputHandler::_fightButton);
    type.Field("_defendButton", &InputHandler::_defendButton);
    type.Field("_mainUI", &InputHandler::_mainUI);
    type.Field("_bossFightUIPrefab", &InputHandler::_bossFightUIPrefab);
    type.Field("_combatHandler", &InputHandler::_combatHandler);
    type.Field("_tvManTimer", &InputHandler::_tvManTimer);
}

void InputHandler::WhenStarted() {
    Listen(_fightButton->OnClick, [this] { OnFightButtonPressed.Raise(); });
}

void InputHandler::EachFrame() {
    // The gauge shows only while a light source is set, and its charge from 0 to 1 serves directly
    // as the fill.
    _tvManTimer->Self().SetActive(static_cast<bool>(_tvManLightCombatHandler));
    if (_tvManLightCombatHandler) _tvManTimer->fill = _tvManLightCombatHandler->GetLightTime();
}

bool InputHandler::IsDefendButtonDown() const { return _defendButton->IsHolding(); }

Vec2 InputHandler::GetJoystickDirection() const {
    return _bossFightUI ? _bossFightUI->GetJoystickDirection() : Vec2(0);
}

void InputHandler::SpawnBossFightUI() {
    MainUIActive(false);
    _bossFightUI = Instantiate(_bossFightUIPrefab);
    // The overlay's WhenStarted reads the boss through this handler, so it is handed over straight
    // after creation.
    _bossFightUI->Intialize(_combatHandler);
}

void InputHandler::UnspawnBosFightUI() {
    MainUIActive(true);
    if (_bossFightUI) _bossFightUI->Self().Destroy();
}

// After StandDown even a call with true keeps the buttons hidden, for instance when the arena
// overlay is removed.
void InputHandler::MainUIActive(bool active) { _mainUI->SetShown(active && !_fightOver); }

void InputHandler::StandDown() {
    _fightOver = true;
    MainUIActive(false);
}

void InputHandler::AddUI(Object& canvas) {
    canvas.SetParent(_mainUI->Self(), false);
    // The first place among the siblings puts the canvas beneath the main buttons.
    canvas.SetSiblingIndex(0);
}

}  // namespace flushpoint
