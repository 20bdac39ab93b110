#pragma once

#include "game/level/bosses/missile/LauncherBoss.h"

namespace flushpoint {

class Animator;

/// The bathtub boss: it takes turns between a volley of missiles and one of water, which its clip throws.
class GrobbelVannaCombatHandler : public LauncherBoss {
public:
    static void Describe(Type<GrobbelVannaCombatHandler>& type);

    /// Throws the water shot that was loaded last. The clip has to call it once for each water point.
    void AttackWater();

private:
    void HandleAttack() override;
    void WaterAttack();
    void LoadWater();

    std::vector<Ref<Object>> _waterSpawnPoints;
    Prefab<MissleBehaviour> _waterPrefab;
    Prefab<> _bubblesPrefab;
    Ref<Animator> _animator;
    std::string _waterAttackTrigger = "WaterAttack";
    MissleRack _water;
    std::size_t _loadedWaterCount = 0;
    bool _isSecondAttack = false;
};

}  // namespace flushpoint
