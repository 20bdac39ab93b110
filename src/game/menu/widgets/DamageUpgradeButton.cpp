/*
 * Ties `UpgradeButton` to the damage stat: the base class runs purchase and display, and calls
 * these overrides for the numbers.
 */
#include "game/menu/widgets/UpgradeButton.h"

namespace flushpoint {

class DamageUpgradeButton : public UpgradeButton {
public:
    static void Describe(Type<DamageUpgradeButton>& type) {
        type.Inherit<UpgradeButton>();
        // The label is declared in the base, whose `Describe` leaves its registration to the
        // subclass.
        type.Field("_damageText", &DamageUpgradeButton::_valueText);
    }

private:
    int Level(const PlayerStatsHandler& stats) const override { return stats.GetDamageLevel(); }
    int Value(const PlayerStatsHandler& stats) const override { return stats.GetLeveledDamage(); }
    void Upgrade(PlayerStatsHandler& stats) override { stats.UpgradeDamage(); }
};

REGISTER_COMPONENT(DamageUpgradeButton);

}  // namespace flushpoint
