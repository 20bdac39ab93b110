/*
 * Switches the car's parts on or off according to how many garage levels have been bought. It does
 * so once at the start and again whenever UpdateVisuals is called by name.
 */
#include "game/services/garage/GarageLevelsHandler.h"

namespace flushpoint {

/// Fits the car on display with the parts that have been paid for.
class GarageCarUpgradesVisualiser : public Component {
public:
    static void Describe(Type<GarageCarUpgradesVisualiser>& type) {
        type.Field("_armor", &GarageCarUpgradesVisualiser::_armor);
        type.Field("_saw", &GarageCarUpgradesVisualiser::_saw);
        type.Field("_gun", &GarageCarUpgradesVisualiser::_gun);
        type.Field("_doubleGun", &GarageCarUpgradesVisualiser::_doubleGun);
        type.Field("_turbo", &GarageCarUpgradesVisualiser::_turbo);
        type.Method("UpdateVisuals", &GarageCarUpgradesVisualiser::UpdateVisuals);
    }

private:
    // The order matters: each value is the number of bought levels at which that part appears, so
    // the gun is there from zero.
    enum Upgrade { kGun, kArmor, kSaw, kDoubleGun, kTurbo };

    void WhenStarted() override { UpdateVisuals(); }

    void UpdateVisuals() {
        const int bought = GarageLevelsHandler::Instance->GetBoughtLevelsCount();
        // A count outside 0 to 4 leaves the parts as they are.
        if (bought < kGun || bought > kTurbo) return;
        // The double gun replaces the single one, while the other parts add up. With 2 bought,
        // gun, armor and saw show, and double gun and turbo do not.
        _gun->SetActive(bought < kDoubleGun);
        _armor->SetActive(bought >= kArmor);
        _saw->SetActive(bought >= kSaw);
        _doubleGun->SetActive(bought >= kDoubleGun);
        _turbo->SetActive(bought >= kTurbo);
    }

    Ref<Object> _armor;
    Ref<Object> _saw;
    Ref<Object> _gun;
    Ref<Object> _doubleGun;
    Ref<Object> _turbo;
};

REGISTER_COMPONENT(GarageCarUpgradesVisualiser);

}  // namespace flushpoint
