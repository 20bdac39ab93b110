#pragma once

#include "engine/ui/Label.h"
#include "game/services/progression/PlayerStatsHandler.h"

namespace flushpoint {

/// Sells one level of an upgrade at a time, always at the same price.
class UpgradeButton : public Component {
public:
    static void Describe(Type<UpgradeButton>& type);

protected:
    /// Shows the hero's value with the upgrades so far.
    Ref<Label> _valueText;

private:
    virtual int Level(const PlayerStatsHandler& stats) const = 0;
    virtual int Value(const PlayerStatsHandler& stats) const = 0;
    virtual void Upgrade(PlayerStatsHandler& stats) = 0;

    void WhenStarted() override { ShowValues(); }
    void Buy();
    void ShowValues();

    int _priceForUpgrade = 0;
    Ref<Label> _levelText;
    Ref<Label> _priceText;
    Prefab<> _effectPrefab;
    float _scale = 1;
    float _zOffset = 0;
    SoundName _soundName1 = "upgrade";
    SoundName _soundName2 = "uprade2";
};

}  // namespace flushpoint
