/*
 * Stores three levels and derives the hero's damage and health from two of them; the player level
 * takes no part in either. Each value is worked out afresh on request, first scaled by its upgrade
 * level and then raised by the equipped skin's buff, so an upgrade or a change of skin needs no
 * refresh here. An upgrade stores the new level before it raises its event.
 */
#include "game/services/progression/PlayerStatsHandler.h"

#include "engine/platform/Preferences.h"
#include "game/common/LevelScaling.h"
#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

namespace {

// The buff is a fraction of the value, added on top: 100 with a buff of 0.25 gives 125. The sum
// stops at the integer limits instead of overflowing.
int Buffed(int value, float buff) { return SaturatingAdd(value, Truncate(buff * static_cast<float>(value))); }

/// Levels only ever count up from 0: a save that says less is read as a fresh start, not as a hero who is worse.
int StoredLevel(const Preferences& preferences, const std::string& key) { return std::max(0, preferences.GetInt(key)); }

/// One level up from what is read, so that a purchase always shows.
int RaiseLevel(Preferences& preferences, const std::string& key) {
    // Starts from the clamped level, so a stored -5 becomes 1 and not -4.
    const int level = SaturatingAdd(StoredLevel(preferences, key), 1);
    preferences.Set(key, level);
    return level;
}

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
    // A copy that is not the current service instance leaves the save alone when it is disabled.
    if (Instance.Get() == this) GetPreferences().Flush();
}

int PlayerStatsHandler::GetLevel() const { return StoredLevel(GetPreferences(), _playerLevelKey); }

int PlayerStatsHandler::GetDamageLevel() const { return StoredLevel(GetPreferences(), _playerDamageLevelKey); }

int PlayerStatsHandler::GetHealthLevel() const { return StoredLevel(GetPreferences(), _playerHealthLevelKey); }

void PlayerStatsHandler::UpgradeLevel() { OnLevelUpgrade.Raise(RaiseLevel(GetPreferences(), _playerLevelKey)); }

void PlayerStatsHandler::UpgradeDamage() {
    OnLevelDamageUpgrade.Raise(RaiseLevel(GetPreferences(), _playerDamageLevelKey));
}

void PlayerStatsHandler::UpgradeHealth() {
    OnLevelHealthUpgrade.Raise(RaiseLevel(GetPreferences(), _playerHealthLevelKey));
}

int PlayerStatsHandler::LevelDamageValue(int value) const {
    return ScaleByLevel(value, _percentScale, GetDamageLevel());
}

// The buff applies to the damage after scaling, so it grows with the damage level.
int PlayerStatsHandler::GetLeveledDamage() const {
    return Buffed(LevelDamageValue(_basicDamage), EquippedSkin().DamageBuff);
}

int PlayerStatsHandler::GetLeveledHealth() const {
    return Buffed(ScaleByLevel(_basicHealth, _percentScale, GetHealthLevel()), EquippedSkin().HealthBuff);
}

}  // namespace flushpoint
