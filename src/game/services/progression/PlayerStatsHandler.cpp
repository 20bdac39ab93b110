#include "game/services/progression/PlayerStatsHandler.h"

#include "game/common/LevelScaling.h"
#include "game/services/progression/Counter.h"
#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

namespace {

int Buffed(int value, float buff) { return SaturatingAdd(value, Truncate(buff * static_cast<float>(value))); }

}  // namespace

REGISTER_COMPONENT(PlayerStatsHandler);

void PlayerStatsHandler::Describe(Type<PlayerStatsHandler>& type) {
    type.Field("_basicHealth", &PlayerStatsHandler::_basicHealth);
    type.Field("_basicDamage", &PlayerStatsHandler::_basicDamage);
    type.Field("_percentScale", &PlayerStatsHandler::_percentScale);
}

void PlayerStatsHandler::WhenStarted() {
    for (const std::string& key : {_playerDamageLevelKey, _playerHealthLevelKey, _playerLevelKey})
        GetPreferences().SetDefault(key, 0);
}

void PlayerStatsHandler::WhenDisabled() {
    if (Instance.Get() == this) GetPreferences().Flush();
}

int PlayerStatsHandler::GetLevel() const { return GetPreferences().GetInt(_playerLevelKey); }

int PlayerStatsHandler::GetDamageLevel() const { return GetPreferences().GetInt(_playerDamageLevelKey); }

int PlayerStatsHandler::GetHealthLevel() const { return GetPreferences().GetInt(_playerHealthLevelKey); }

void PlayerStatsHandler::UpgradeLevel() { OnLevelUpgrade.Raise(AddToStored(GetPreferences(), _playerLevelKey, 1)); }

void PlayerStatsHandler::UpgradeDamage() {
    OnLevelDamageUpgrade.Raise(AddToStored(GetPreferences(), _playerDamageLevelKey, 1));
}

void PlayerStatsHandler::UpgradeHealth() {
    OnLevelHealthUpgrade.Raise(AddToStored(GetPreferences(), _playerHealthLevelKey, 1));
}

int PlayerStatsHandler::LevelDamageValue(int value) const {
    return ScaleByLevel(value, _percentScale, GetDamageLevel());
}

int PlayerStatsHandler::GetLeveledDamage() const {
    return Buffed(LevelDamageValue(_basicDamage), EquippedSkin().DamageBuff);
}

int PlayerStatsHandler::GetLeveledHealth() const {
    return Buffed(ScaleByLevel(_basicHealth, _percentScale, GetHealthLevel()), EquippedSkin().HealthBuff);
}

}  // namespace flushpoint
