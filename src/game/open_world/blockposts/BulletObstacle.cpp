/*
 * Sets an obstacle's health for the player level on start, then passes the health's damage and
 * death on as its own events, so listeners need only know the obstacle.
 */
#include "game/open_world/blockposts/BulletObstacle.h"

#include "game/common/HealthHandler.h"
#include "game/common/LevelScaling.h"
#include "game/services/progression/PlayerStatsHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(BulletObstacle);

void BulletObstacle::Describe(Type<BulletObstacle>& type) {
    type.Field("_health", &BulletObstacle::_health);
    type.Field("_destroyParticle", &BulletObstacle::_destroyParticle);
    type.Field("_parent", &BulletObstacle::_parent).Optional();
    type.Field("_destroyParent", &BulletObstacle::_destroyParent);
    type.Field("_healthPercentScale", &BulletObstacle::_healthPercentScale);
}

void BulletObstacle::WhenStarted() {
    // Without a stats service the level counts as 0.
    const int level = PlayerStatsHandler::Instance ? PlayerStatsHandler::Instance->GetLevel() : 0;
    _health->SetHealth(ScaleByLevel(_health->GetMaxHealth(), _healthPercentScale, level));
    Listen(_health->OnDeath, &BulletObstacle::DeathHandler);
    Listen(_health->OnDamage, [this] { OnDamage.Raise(); });
    Listen(_health->OnDeath, [this] { OnDeath.Raise(); });
}

void BulletObstacle::DeathHandler() {
    Instantiate(_destroyParticle, Position());
    // Needs both the flag and a parent; otherwise only the debris is spawned here and nothing is
    // destroyed.
    if (_destroyParent && _parent) _parent->Destroy();
}

}  // namespace flushpoint
