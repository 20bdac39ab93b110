/*
 * Ties trigger boxes, beams and damage zones to one animator. EachFrame works out the aim point by
 * the car, points the beams while _laserAttack is on, then tests the boxes and may fire the attack
 * trigger. The methods registered by name are called from outside to switch the beams, open a zone
 * or kill the car. They share _laserAttack and _carOffsetedPosition with EachFrame.
 */
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/common/Targets.h"
#include "game/open_world/bosses/super/SuperGManLaserHandler.h"
#include "game/open_world/bosses/super/SuperGmanDamageZones.h"
#include "game/open_world/car/CarAgentHandler.h"

namespace flushpoint {

/// The super boss's last stand: each trigger box the car reaches sets off one attack clip, and the clips drive the
/// beams, the crushing blows and the opening of the weak spots. A weak spot shot down brings the boss down.
class SuperGManThirdPart : public Component {
public:
    static void Describe(Type<SuperGManThirdPart>& type) {
        using Self = SuperGManThirdPart;
        type.Field("_animator", &Self::_animator);
        type.Parameter("_attackTrigger", &Self::_attackTrigger, &Self::_animator);
        type.Parameter("_deathTrigger", &Self::_deathTrigger, &Self::_animator);
        type.Field("_damageZones", &Self::_damageZones);
        type.Field("_attackTriggersCast", &Self::_attackTriggersCast);
        type.Field("_castLayer", &Self::_castLayer);
        type.Field("_healthCar", &Self::_healthCar).Optional();
        type.Field("_lasers", &Self::_lasers);
        type.Field("_carOffset", &Self::_carOffset);
        type.Method("ActivateLaserAttack", &Self::ActivateLaserAttack);
        type.Method("DeactivateLaserAttack", &Self::DeactivateLaserAttack);
        type.Method("KillCar", &Self::KillCar);
        type.Method("KillCarWithLasers", &Self::KillCarWithLasers);
        type.Method("SetAttack2ZoneActive", &Self::SetAttack2ZoneActive);
        type.Method("SetAttack3ZoneActive", &Self::SetAttack3ZoneActive);
    }

private:
    void WhenStarted() override {
        // A health handler that is already set is kept. Otherwise the world must hold a car by
        // now, because the result of Find is used at once.
        if (!_healthCar) _healthCar = GetWorld().Find<CarAgentHandler>()->GetHealthHandler();
        SetLasersShown(false);
        for (const Ref<SuperGmanDamageZones>& zone : _damageZones) {
            Listen(zone->OnDeath, &SuperGManThirdPart::DeathHandler);
            // Zones start shut; in this class only SetAttack2ZoneActive and SetAttack3ZoneActive
            // open them.
            zone->SetActive(false);
        }
    }

    void EachFrame() override {
        // Worked out even while no attack is on, so that ActivateLaserAttack finds a point no
        // older than the last frame.
        _carOffsetedPosition = _healthCar->Self().TransformPoint(_carOffset);
        if (_laserAttack) PointLasers(_carOffsetedPosition);
        HandleAttackTriggers();
    }

    /// At most one attack a frame, and each box sets off one in the whole level.
    void HandleAttackTriggers() {
        for (auto box = _attackTriggersCast.begin(); box != _attackTriggersCast.end(); ++box) {
            // The null test has to come first, since the overlap test dereferences the box. A null
            // entry is passed over and stays in the list.
            if (!*box || OverlapBoxOf(**box, _castLayer).empty()) continue;
            _animator->SetTrigger(_attackTrigger);
            (*box)->SetEnabled(false);
            // Erasing makes the iterator invalid, so the loop must end right after it. If two
            // boxes overlap in the same frame, the first fires now and the second in the next
            // frame, provided it still overlaps then.
            _attackTriggersCast.erase(box);
            return;
        }
    }

    void SetLasersShown(bool shown) {
        for (const Ref<SuperGManLaserHandler>& laser : _lasers) laser->SetActive(shown);
    }
    void PointLasers(Vec3 point) {
        for (const Ref<SuperGManLaserHandler>& laser : _lasers) laser->SetPosition(point);
    }

    void ActivateLaserAttack() {
        _laserAttack = true;
        SetLasersShown(true);
        // Aims at once, so the beams do not show their previous line until the next EachFrame.
        PointLasers(_carOffsetedPosition);
    }
    void DeactivateLaserAttack() {
        _laserAttack = false;
        SetLasersShown(false);
    }
    void KillCar() { _healthCar->Kill(*this); }
    void KillCarWithLasers() {
        SetLasersShown(true);
        // Aims at the car itself, without _carOffset. _laserAttack is left alone: while it is
        // false, EachFrame does not move the beams off this spot.
        PointLasers(_healthCar->Position());
        KillCar();
    }
    // Index 0 belongs to attack 2 and index 1 to attack 3, so the order of _damageZones matters.
    // The list needs two entries, as at throws std::out_of_range for a missing one.
    void SetAttack2ZoneActive() { _damageZones.at(0)->SetActive(true); }
    void SetAttack3ZoneActive() { _damageZones.at(1)->SetActive(true); }

    /// Each weak spot that falls plays the fall again.
    void DeathHandler() { _animator->SetTrigger(_deathTrigger); }

    Ref<Animator> _animator;
    std::string _attackTrigger;
    std::string _deathTrigger;
    std::vector<Ref<SuperGmanDamageZones>> _damageZones;
    // Shrinks by one box with each attack set off; nothing in this class refills it.
    std::vector<Ref<BoxCollider>> _attackTriggersCast;
    LayerMask _castLayer;
    Ref<HealthHandler> _healthCar;
    std::vector<Ref<SuperGManLaserHandler>> _lasers;
    Vec3 _carOffset{0};
    Vec3 _carOffsetedPosition{0};
    bool _laserAttack = false;
};

REGISTER_COMPONENT(SuperGManThirdPart);

}  // namespace flushpoint
