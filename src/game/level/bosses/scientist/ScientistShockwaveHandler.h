#pragma once

#include "game/level/bosses/scientist/ScientistAttackHandler.h"

namespace flushpoint {

class Animator;

/// The scientist's stomp, which hurts a hero who is still near when the clip lands it.
class ScientistShockwaveHandler : public Component {
public:
    static void Describe(Type<ScientistShockwaveHandler>& type);

    void StartShockwaveAttack();

private:
    void WhenStarted() override { _player = _combatHandler->GetPlayer(); }
    void SpawnShockwave();
    void AttackEnd() { _attackHandler->SetReady(); }

    Ref<ScientistAttackHandler> _attackHandler;
    int _damageMultiplier = 0;
    float _distanceToDamage = 0;
    LayerMask _playerMask;
    Ref<BossCombatHandler> _combatHandler;
    Ref<Object> _shockwaveSpawnPoint;
    Ref<Animator> _animator;
    std::string _strikeTrigger;
    Prefab<> _shockwavePrefab;
    Ref<PlayerBehaviour> _player;
    SoundName _stompSound = "boom 1";
};

}  // namespace flushpoint
