/*
 * Keeps the player's place in a list of priced levels as two stored numbers: how many are passed,
 * and the index last paid for. The current level counts as paid while the two are equal, so
 * starting both at 0 makes the first one free, and passing a level makes the next one payable.
 */
#include "game/services/garage/GarageLevelsHandler.h"

#include "game/services/progression/Counter.h"
#include "game/services/progression/PlayerWallet.h"
#include "game/services/transitions/TransitionHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(GarageLevelsHandler);

void GarageLevelsHandler::Describe(Type<GarageLevelsHandler>& type) {
    type.Field("_levels", &GarageLevelsHandler::_levels);
}

void GarageLevelsHandler::WhenStarted() {
    GetPreferences().SetDefault(_boughtedLevelsCount, 0);
    GetPreferences().SetDefault(_passedLevelsCount, 0);
}

int GarageLevelsHandler::GetPassedLevelsCount() const { return GetPreferences().GetInt(_passedLevelsCount); }

int GarageLevelsHandler::GetBoughtLevelsCount() const { return GetPreferences().GetInt(_boughtedLevelsCount); }

const GarageLevel* GarageLevelsHandler::GetCurrentLevel() const {
    const int index = GetPassedLevelsCount();
    return index >= 0 && index < GetLevelsLenght() ? &_levels[index] : nullptr;
}

bool GarageLevelsHandler::BuyLevel() {
    const GarageLevel* level = GetCurrentLevel();
    // The wallet comes last because MakePurchase takes the chips: a level already paid for must
    // not be charged again.
    if (!level || IsCurrentLevelPaid() || !PlayerWallet::Instance->MakePurchase(level->Price)) return false;
    GetPreferences().Set(_boughtedLevelsCount, GetPassedLevelsCount());
    return true;
}

Routine GarageLevelsHandler::PlayLevel() {
    if (!GetCurrentLevel()) co_return;
    co_await TransitionHandler::Instance->ShowOpenWorldTransition();
    // Looked up again because the current level may have changed during the wait.
    if (const GarageLevel* level = GetCurrentLevel()) GetWorld().LoadScene(level->SceneName);
}

void GarageLevelsHandler::HandleLevelPassed() { AddToStored(GetPreferences(), _passedLevelsCount, 1); }

}  // namespace flushpoint
