/*
 * Picks a target each frame and lets that one result drive the beam, the hit effect, the turning
 * and the damage. FindTarget gives nothing while the hero defends, after StandDown or when no hero
 * was found, which switches off all of these together. The damage is worked out once at the start
 * from the hero's damage at that moment.
 */
#include <algorithm>

#include "engine/effects/LineRenderer.h"
#include "game/abilities/Aim.h"
#include "game/common/FightOutcome.h"
#include "game/common/PeriodicTimer.h"
#include "game/level/hero/PlayerCombatHandler.h"
#include "game/services/progression/PlayerStatsHandler.h"

namespace flushpoint {

/// A drone that burns whatever comes near with a share of the hero's damage. It holds its fire while she blocks, and
/// for good once the fight is decided.
class CameraWomanCopter : public Component, public StandsDown {
public:
    static void Describe(Type<CameraWomanCopter>& type) {
        type.Field("_damageDivider", &CameraWomanCopter::_damageDivider).AtLeast(1);
        type.Field("_radius", &CameraWomanCopter::_radius);
        type.Field("_targetLayer", &CameraWomanCopter::_targetLayer);
        type.Field("_hit", &CameraWomanCopter::_hit);
        type.Field("_rotationSpeed", &CameraWomanCopter::_rotationSpeed);
        type.Field("_atttackDelay", &CameraWomanCopter::_atttackDelay).Above(0);
        type.Field("_laserPosition", &CameraWomanCopter::_laserPosition);
        type.Field("_line", &CameraWomanCopter::_line);
    }

private:
    void WhenStarted() override {
        // Creates both ends of the beam up front, since the frame update only sets points 0 and 1.
        _line->points.assign(2, _laserPosition->Position());
        _combatHandler = GetWorld().Find<PlayerCombatHandler>();
        // The division is between integers and drops the remainder: 25 over 4 gives 6. A result of
        // 0, as from 3 over 5, is raised to 1 so that a hit still hurts.
        _damage = std::max(PlayerStatsHandler::Instance->GetLeveledDamage() / _damageDivider, 1);
    }

    void EachFrame() override {
        const Ref<HealthHandler> target = FindTarget();
        _line->SetPoint(0, _laserPosition->Position());
        // Without a target both ends meet at the laser, so the beam has no length.
        _line->SetPoint(1, target ? target->Position() : _laserPosition->Position());
        _hit->SetActive(static_cast<bool>(target));
        TurnAlong(target ? target->Position() - Position() : Self().Parent()->Forward());
        // The timer advances only while there is a target, so time spent idle does not count
        // toward the next hit.
        if (target && _attackTimer.Tick(DeltaTime(), _atttackDelay)) target->ApplyDamage(_damage, *this);
    }

    Ref<HealthHandler> FindTarget() const {
        if (!_combatHandler || _combatHandler->IsDefending() || _stoodDown) return {};
        const auto found = OwnersOf<HealthHandler>(GetPhysics().OverlapSphere(Position(), _radius, _targetLayer));
        // Takes the first owner in the order of the physics query, which need not be the nearest.
        return found.empty() ? nullptr : found.front();
    }

    // Nothing here sets the flag back, so the ceasefire lasts as long as the component.
    void StandDown() override { _stoodDown = true; }

    void TurnAlong(Vec3 direction) {
        // Turns by a share of the angle that is left: a speed of 5 at 0.02 seconds covers a tenth
        // of it, so the turn slows as it nears its goal.
        Self().SetRotation(Slerp(Rotation(), LookRotation(direction, Self().Up()), _rotationSpeed * DeltaTime()));
    }

    bool _stoodDown = false;
    int _damageDivider = 1;
    float _radius = 0;
    LayerMask _targetLayer;
    Ref<Object> _hit;
    float _rotationSpeed = 0;
    float _atttackDelay = 0;
    Ref<Object> _laserPosition;
    Ref<LineRenderer> _line;
    Ref<PlayerCombatHandler> _combatHandler;
    int _damage = 0;
    PeriodicTimer _attackTimer;
};

REGISTER_COMPONENT(CameraWomanCopter);

}  // namespace flushpoint
