/*
 * Watches for the car each frame until it is found once, then starts the fight and hands the boss
 * its target. The boss's `OnDeath` is passed on as the post's own `OnBossDeath`.
 */
#include "game/open_world/blockposts/BlockpostHandler.h"

#include "engine/effects/Gizmos.h"
#include "engine/physics/Physics.h"
#include "game/open_world/bosses/BossFightHandler.h"
#include "game/open_world/car/CarAgentHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(BlockpostHandler);

void BlockpostHandler::Describe(Type<BlockpostHandler>& type) {
    type.Field("_triggerCastRadius", &BlockpostHandler::_triggerCastRadius);
    type.Field("_triggerCastOffset", &BlockpostHandler::_triggerCastOffset);
    type.Field("_castLayer", &BlockpostHandler::_castLayer);
    type.Field("_fightPoints", &BlockpostHandler::_fightPoints).Items(1);
    type.Field("_useBoss", &BlockpostHandler::_useBoss);
    type.Field("_boss", &BlockpostHandler::_boss).Optional();
    type.Field("_robotPart", &BlockpostHandler::_robotPart);
}

void BlockpostHandler::WhenStarted() {
    if (_boss) _boss->OnDeath.Attach(this, &BlockpostHandler::OnBossDeathHandler);
}

void BlockpostHandler::EachFrame() {
    if (!_carNotificated) HandleCarNotification();
}

void BlockpostHandler::HandleCarNotification() {
    const Ref<CarAgentHandler> car = CarInRadius();
    if (!car) return;
    // The car gets the post before `OnBossDeath` can be raised below, so a listener added during
    // this call does not miss it.
    car->StartFight(*this, _fightPoints, _robotPart);
    // A boss killed before the car arrived has already raised its `OnDeath` and will not do so
    // again, so the end of the fight is announced here instead.
    if (!_useBoss || !_boss || _boss->IsDead()) {
        OnBossDeath.Raise();
    } else {
        _boss->Initialize(*car);
    }
    // Stops the search for good: the post never resets this flag.
    _carNotificated = true;
}

Ref<CarAgentHandler> BlockpostHandler::CarInRadius() const {
    for (Collider* collider :
         GetPhysics().OverlapSphere(Position() + _triggerCastOffset, _triggerCastRadius, _castLayer)) {
        // Other colliders on the layer are skipped; the first one with a car ends the search.
        if (const Ref<CarAgentHandler> car = collider->Self().Get<CarAgentHandler>()) return car;
    }
    return {};
}

void BlockpostHandler::OnBossDeathHandler() {
    OnBossDeath.Raise();
    if (_boss) _boss->OnDeath.Detach(this, &BlockpostHandler::OnBossDeathHandler);
}

void BlockpostHandler::DrawGizmos(Gizmos& gizmos) const {
    // Draws the same sphere as the cast. The offset is added in world axes, so turning the post
    // does not turn it.
    gizmos.WireSphere(Position() + _triggerCastOffset, _triggerCastRadius, {.rgb = {1, 0.9f, 0.1f}});
}

}  // namespace flushpoint
