/*
 * Decides which of the buy and play buttons to show, what price to print and which tile to
 * highlight. The chosen index starts at the current level and changes when a tile is clicked, and
 * UpdateUI derives the rest from it and from GarageLevelsHandler.
 */
#include "game/menu/garage/GarageUiHandler.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/menu/garage/GarageLevelPanel.h"
#include "game/services/garage/GarageLevelsHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(GarageUiHandler);

void GarageUiHandler::Describe(Type<GarageUiHandler>& type) {
    type.Field("_panels", &GarageUiHandler::_panels);
    type.Field("_priceText", &GarageUiHandler::_priceText);
    type.Field("_buyButton", &GarageUiHandler::_buyButton);
    type.Field("_playButton", &GarageUiHandler::_playButton);
    type.Field("_updateDelay", &GarageUiHandler::_updateDelay);
    type.Method("UpdateDelayed", &GarageUiHandler::UpdateDelayed);
    type.Method("SetChoosedLevelIndex", &GarageUiHandler::SetChoosedLevelIndex);
}

void GarageUiHandler::WhenStarted() {
    _choosedLevelIndex = GarageLevelsHandler::Instance->GetPassedLevelsCount();
    UpdateUI();
}

// Gives whatever triggered the call time to play out before the display changes.
Routine GarageUiHandler::UpdateDelayed() {
    co_await Delay(_updateDelay);
    UpdateUI();
}

void GarageUiHandler::UpdateUI() {
    const GarageLevelsHandler& garage = *GarageLevelsHandler::Instance;
    const GarageLevel* level = garage.GetCurrentLevel();
    const bool paid = garage.IsCurrentLevelPaid();
    // Before the first level is won there is nothing to choose between.
    const bool untouched = paid && garage.GetPassedLevelsCount() == 0;
    // Any tile picked in this state is overridden, so the first level stays on offer.
    if (untouched) _choosedLevelIndex = 0;

    // The number of passed levels is also the index of the current one. With 2 passed, choosing 2
    // offers a button, while 1 or 3 hides both.
    const bool offered = level && _choosedLevelIndex == garage.GetPassedLevelsCount();
    _buyButton->Self().SetActive(offered && !paid);
    _playButton->Self().SetActive(offered && paid);
    // With no current level both buttons are already hidden, and price and tiles stay as they
    // were.
    if (!level) return;

    if (!(offered && paid)) _priceText->SetNumber(level->Price);
    for (const Ref<GarageLevelPanel>& panel : _panels) {
        // While untouched no tile is highlighted, not even one with index 0.
        panel->SetChoosed(!untouched && panel->GetChoosedLevelIndex() == _choosedLevelIndex);
    }
}

}  // namespace flushpoint
