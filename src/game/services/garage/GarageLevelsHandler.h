#pragma once

#include "game/common/Service.h"

namespace flushpoint {

struct GarageLevel {
    static void Describe(Type<GarageLevel>& type) {
        type.Field("SceneName", &GarageLevel::SceneName);
        type.Field("Price", &GarageLevel::Price);
    }

    flushpoint::SceneName SceneName;
    int Price = 0;
};

/// The car's levels, which are paid for and played in order. The first is free.
class GarageLevelsHandler : public Service<GarageLevelsHandler> {
public:
    static void Describe(Type<GarageLevelsHandler>& type);

    int GetLevelsLenght() const { return static_cast<int>(_levels.size()); }
    const std::vector<GarageLevel>& GetLevels() const { return _levels; }
    /// Also the index of the current level.
    int GetPassedLevelsCount() const;
    /// The index of the level that was last paid for.
    int GetBoughtLevelsCount() const;
    /// Null once all are passed.
    const GarageLevel* GetCurrentLevel() const;
    bool IsCurrentLevelPaid() const { return GetBoughtLevelsCount() == GetPassedLevelsCount(); }

    /// Says whether it took the price.
    bool BuyLevel();
    Routine PlayLevel();
    void HandleLevelPassed();

private:
    void WhenStarted() override;

    std::vector<GarageLevel> _levels;
    std::string _boughtedLevelsCount = "GarageBoughtedLevelCount";
    std::string _passedLevelsCount = "GaragePassedLevelCount";
};

}  // namespace flushpoint
