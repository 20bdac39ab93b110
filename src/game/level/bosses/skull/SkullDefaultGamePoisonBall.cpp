/*
 * Flies the ball in two tweens, up to an apex and down to the target, and then hands its damage,
 * lifetime and health handler to a new pool.
 */
#include "game/level/bosses/skull/SkullDefaultGamePoisonBall.h"

#include "engine/animation/Tween.h"

namespace flushpoint {

namespace {

constexpr float kApexHeight = 3;
constexpr float kHalfFlightSeconds = 1;

}  // namespace

REGISTER_COMPONENT(SkullDefaultGamePoisonBall);

void SkullDefaultGamePoisonBall::Describe(Type<SkullDefaultGamePoisonBall>& type) {
    type.Field("_poisonArea", &SkullDefaultGamePoisonBall::_poisonArea);
}

Routine SkullDefaultGamePoisonBall::Initialize(int damage, float lifeTime, Ref<HealthHandler> player,
                                               Vec3 savedPosition) {
    // The midpoint raised by 3: from (0, 2, 0) to (6, 0, 0) the apex is (3, 4, 0).
    const Vec3 apex = (Position() + savedPosition) / 2.0f + kUp * kApexHeight;
    for (const Vec3 point : {Position(), savedPosition, apex}) Log::Debug(Concat(point.x, " ", point.y, " ", point.z));
    // The clock starts before the flight of 2 seconds, so a lifetime of 5 leaves the ball lying
    // for 3.
    DestroyAfter(Self(), lifeTime);
    // Slowing towards the apex and speeding up after it imitates gravity.
    co_await TweenPosition(*this, Self(), apex, kHalfFlightSeconds, Ease::OutQuad);
    co_await TweenPosition(*this, Self(), savedPosition, kHalfFlightSeconds, Ease::InQuad);
    SpawnPoisonArea(damage, lifeTime, player, savedPosition);
}

void SkullDefaultGamePoisonBall::SpawnPoisonArea(int damage, float lifeTime, Ref<HealthHandler> player, Vec3 position) {
    Instantiate(_poisonArea, position)->Initialize(damage, lifeTime, player, position);
}

}  // namespace flushpoint
