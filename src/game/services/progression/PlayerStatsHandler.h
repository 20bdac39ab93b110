#pragma once

#include "game/common/Service.h"

namespace flushpoint {

/// The player level and the two upgrade levels, and the hero's damage and health that follow from them.
class PlayerStatsHandler : public Service<PlayerStatsHandler> {
public:
    static void Describe(Type<PlayerStatsHandler>& type);

    int GetLevel() const;
    int GetDamageLevel() const;
    int GetHealthLevel() const;
    void UpgradeLevel();
    void UpgradeDamage();
    void UpgradeHealth();

    /// Any base damage scaled by the damage level, without the skin's buff.
    int LevelDamageValue(int value) const;
    /// These two include the equipped skin's buff.
    int GetLeveledDamage() const;
    int GetLeveledHealth() const;

    Event<int> OnLevelUpgrade;
    Event<int> OnLevelDamageUpgrade;
    Event<int> OnLevelHealthUpgrade;

private:
    void WhenStarted() override;
    void WhenDisabled() override;

    int _basicHealth = 0;
    int _basicDamage = 0;
    float _percentScale = 0;
    std::string _playerLevelKey = "PlayerLevel42342423423";
    std::string _playerDamageLevelKey = "PlayerDamageLevel554553465346";
    std::string _playerHealthLevelKey = "PlayerHealthLevel542351324123";
};

}  // namespace flushpoint
