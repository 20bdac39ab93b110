/*
 * Starts the inherited pool and then moves it to the given spot plus an offset from its data,
 * whatever position it was spawned at.
 */
#include "game/level/bosses/skull/SkullDefaultGamePoisonArea.h"

namespace flushpoint {

REGISTER_COMPONENT(SkullDefaultGamePoisonArea);

void SkullDefaultGamePoisonArea::Describe(Type<SkullDefaultGamePoisonArea>& type) {
    type.Inherit<PoisonPool>();
    type.Field("_offset", &SkullDefaultGamePoisonArea::_offset);
}

void SkullDefaultGamePoisonArea::Initialize(int damage, float lifeTime, Ref<HealthHandler> player, Vec3 savedPosition) {
    Begin(damage, lifeTime, player);
    Self().SetPosition(savedPosition + _offset);
}

}  // namespace flushpoint
