/*
 * Picks a target and works out the damage at the start, then leaves the rest to the routine Fly,
 * which climbs, chases and at last destroys the pumpkin. EachFrame only turns it to the camera.
 * The target is chosen once: if it is gone before the pumpkin arrives, no other is sought.
 */
#include "game/abilities/Aim.h"
#include "game/common/Motion.h"
#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/services/progression/PlayerStatsHandler.h"

namespace flushpoint {

/// A pumpkin that rises, hunts down the nearest enemy however far, and bursts on it, grinning at the camera throughout.
class PumkingSpellHandler : public Component {
public:
    static void Describe(Type<PumkingSpellHandler>& type) {
        type.Field("_flyHeight", &PumkingSpellHandler::_flyHeight);
        type.Field("_distanceToExlode", &PumkingSpellHandler::_distanceToExlode);
        type.Field("_movingSpeed", &PumkingSpellHandler::_movingSpeed);
        type.Field("_explosion", &PumkingSpellHandler::_explosion);
    }

private:
    static constexpr float kHeroDamageMultiple = 3;

    void WhenStarted() override {
        const auto enemy = Nearest(GetWorld().FindAll<EnemyCombatHandler>(), Position(), Tie::First, IsAlive);
        if (enemy) _enemy = enemy->Self().Get<HealthHandler>();
        _camera = Camera::Main(GetWorld())->Self();
        // Three times the hero's levelled damage, so 15 becomes 45. It is set before Fly starts,
        // as the routine deals it.
        _damage = Truncate(kHeroDamageMultiple * static_cast<float>(PlayerStatsHandler::Instance->GetLeveledDamage()));
        Fly();
    }

    void EachFrame() override { Face(Self(), *_camera); }

    Routine Fly() {
        co_await GlideTo(*this, Position() + kUp * _flyHeight, _movingSpeed);
        while (_enemy && Distance(Position(), _enemy->Position()) > _distanceToExlode) {
            co_await NextFrame();
            // The enemy may have been removed during the wait for this frame, so the test made by
            // the loop no longer counts.
            if (_enemy) StepToward(Self(), _enemy->Position(), _movingSpeed * DeltaTime());
        }
        // The loop ends either close to the enemy or because there is none. In the second case the
        // pumpkin goes without a burst.
        if (_enemy) {
            Instantiate(_explosion, Position());
            _enemy->ApplyDamage(_damage, *this);
        }
        Self().Destroy();
    }

    float _flyHeight = 0;
    float _distanceToExlode = 0;
    float _movingSpeed = 0;
    Prefab<> _explosion;
    int _damage = 0;
    Ref<Object> _camera;
    Ref<HealthHandler> _enemy;
};

REGISTER_COMPONENT(PumkingSpellHandler);

}  // namespace flushpoint
