/*
 * Ties `UpgradeButton` to the health stat: the base class runs purchase and display, and calls
 * these overrides for the numbers.
 */
#include "game/menu/widgets/UpgradeButton.h"

namespace flushpoint {

class HealthUpgradeButton : public UpgradeButton {
public:
    static void Describe(Type<HealthUpgradeButton>& type) {
        type.Inherit<UpgradeButton>();
        // The label is declared in the base, whose `Describe` leaves its registration to the
        // subclass.
        type.Field("_healthText", &HealthUpgradeButton::_valueText);
    }

private:
    int Level(const PlayerStatsHandler& stats) const override { return stats.GetHealthLevel(); }
    int Value(const PlayerStatsHandler& stats) const override { return stats.GetLeveledHealth(); }
    void Upgrade(PlayerStatsHandler& stats) override { stats.UpgradeHealth(); }
};

REGISTER_COMPONENT(HealthUpgradeButton);

}  // namespace flushpoint
