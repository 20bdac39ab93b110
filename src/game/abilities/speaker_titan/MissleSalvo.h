#pragma once

#include "game/abilities/speaker_titan/SpeakerTitanMissle.h"
#include "game/abilities/speaker_titan/TitanStrike.h"
#include "game/common/Crowds.h"

namespace flushpoint {

/// Shares a titan's missiles out among the enemies ahead, one each in turn.
class MissleSalvo : public TitanStrike {
public:
    static void Describe(Type<MissleSalvo>& type) {
        type.Inherit<TitanStrike>();
        type.Field("_missle", &MissleSalvo::_missle);
        type.Field("_shootCount", &MissleSalvo::_shootCount).Between(0, kMostInAGroup);
    }

protected:
    void ShootFrom(const Object& launcher) {
        const Ref<EnemyCombatHandler> target = TakeTarget();
        Instantiate(_missle, launcher.Position())->Initialize(target, _damage);
    }

private:
    Ref<EnemyCombatHandler> TakeTarget() {
        if (_enemies.empty()) _enemies = Scan();
        Ref<EnemyCombatHandler> target;
        if (!_enemies.empty()) {
            target = _enemies.front();
            _enemies.erase(_enemies.begin());
        }
        if (_shootedTimes++ >= _shootCount) {
            _shootedTimes = 0;
            _enemies = Scan();
        }
        return target;
    }

    Prefab<SpeakerTitanMissle> _missle;
    /// The queue is drawn up afresh on the shot after so many.
    int _shootCount = 0;
    std::vector<Ref<EnemyCombatHandler>> _enemies;
    int _shootedTimes = 0;
};

}  // namespace flushpoint
