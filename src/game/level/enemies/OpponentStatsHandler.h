/*
 * Raises an opponent's health and damage once, when the component starts. Both values go through
 * the same formula, with one percentage and the player's current level.
 */
#pragma once

#include "game/common/LevelScaling.h"
#include "game/level/enemies/Opponent.h"
#include "game/services/progression/PlayerStatsHandler.h"

namespace flushpoint {

/// Grows an opponent's health and damage with the player level.
template <class Combat>
class OpponentStatsHandler : public Component {
public:
    // T is the concrete component, so a subclass with an empty body still gets these fields.
    template <class T>
    static void Describe(Type<T>& type) {
        type.Field("_healthHandler", &OpponentStatsHandler::_healthHandler);
        type.Field("_combatHandler", &OpponentStatsHandler::_combatHandler);
        type.Field("_percentScale", &OpponentStatsHandler::_percentScale);
    }

private:
    void WhenStarted() override {
        _healthHandler->SetHealth(CalculateValue(_healthHandler->GetMaxHealth()));
        // The result overwrites the value it came from, so running this twice would scale the
        // damage twice.
        _combatHandler->SetDamage(CalculateValue(_combatHandler->GetDamage()));
    }

    int CalculateValue(int value) const {
        return ScaleByLevel(value, _percentScale, PlayerStatsHandler::Instance->GetLevel());
    }

    Ref<HealthHandler> _healthHandler;
    Ref<Combat> _combatHandler;
    float _percentScale = 0;
};

}  // namespace flushpoint
