/*
 * Lets the player pick a garage level by its tile. A click passes the tile's index to the
 * GarageUiHandler, which in turn calls SetChoosed on its tiles to show the choice.
 */
#include "game/menu/garage/GarageLevelPanel.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menu/garage/GarageUiHandler.h"
#include "game/services/garage/GarageLevelsHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(GarageLevelPanel);

void GarageLevelPanel::Describe(Type<GarageLevelPanel>& type) {
    type.Field("_choosedLevelIndex", &GarageLevelPanel::_choosedLevelIndex);
    type.Field("_uiHandler", &GarageLevelPanel::_uiHandler);
    type.Field("_animator", &GarageLevelPanel::_animator);
    type.Field("_blockImage", &GarageLevelPanel::_blockImage);
    type.Parameter("_inBool", &GarageLevelPanel::_inBool, &GarageLevelPanel::_animator);
}

void GarageLevelPanel::WhenStarted() {
    // The button is looked up on the tile's own object, so it must sit there.
    _button = Self().Get<Button>();
    Listen(_button->OnClick, &GarageLevelPanel::ClickHandler);
}

void GarageLevelPanel::EachFrame() {
    // Checked each frame, so a purchase shows without any notice. Tile 2 is unmarked with 1 level
    // bought and marked with 2.
    _blockImage->SetEnabled(GarageLevelsHandler::Instance->GetBoughtLevelsCount() >= _choosedLevelIndex);
}

void GarageLevelPanel::ClickHandler() {
    // The index must be set first, because UpdateUI reads it.
    _uiHandler->SetChoosedLevelIndex(_choosedLevelIndex);
    _uiHandler->UpdateUI();
}

void GarageLevelPanel::SetChoosed(bool value) { _animator->SetBool(_inBool, value); }

}  // namespace flushpoint
