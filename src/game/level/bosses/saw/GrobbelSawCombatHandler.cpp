/*
 * Runs the saw boss as a cycle of attack and rest. `HandleAttack` checks the saw's touch on each
 * call, then either leaves a running attack alone, spends the time in `Rest`, or starts `Attack`.
 * An attack aims, backs off, sweeps the beam and charges, and then sets `_onCooldown`, which sends
 * the next calls to `Rest`. `_attacking` keeps a second attack from starting over the first. The
 * routines take a token and stop early when it is cancelled.
 */
#include "game/level/bosses/saw/GrobbelSawCombatHandler.h"

#include "engine/animation/Tween.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/common/Effects.h"
#include "game/level/bosses/Trail.h"
#include "game/level/bosses/saw/GrobbelSawTipHandler.h"

namespace flushpoint {

namespace {

constexpr float kFullTurn = 360;
constexpr float kSawTilt = 10;
constexpr float kSawTiltSeconds = 0.5f;
constexpr float kPauseBeforeBackOff = 0.3f;
constexpr float kPauseBeforeBeam = 0.5f;
constexpr float kPauseBeforeCharge = 0.25f;
constexpr float kBackOffTolerance = 0.1f;
constexpr float kBeamReach = 1000;

}  // namespace

REGISTER_COMPONENT(GrobbelSawCombatHandler);

void GrobbelSawCombatHandler::Describe(Type<GrobbelSawCombatHandler>& type) {
    type.Inherit<BossCombatHandler>();
    type.Field("_attackMovingSpeed", &GrobbelSawCombatHandler::_attackMovingSpeed);
    type.Field("_sawCastOffset", &GrobbelSawCombatHandler::_sawCastOffset);
    type.Field("_sawCastRadius", &GrobbelSawCombatHandler::_sawCastRadius);
    type.Field("_playerLayerMask", &GrobbelSawCombatHandler::_playerLayerMask);
    type.Field("_mapLayerMask", &GrobbelSawCombatHandler::_mapLayerMask);
    type.Field("_sawDamageDelay", &GrobbelSawCombatHandler::_sawDamageDelay).Above(0);
    type.Field("_sawAttackDelay", &GrobbelSawCombatHandler::_sawAttackDelay);
    type.Field("_smokeParticle", &GrobbelSawCombatHandler::_smokeParticle);
    type.Field("_smokeActivationCooldownPercent", &GrobbelSawCombatHandler::_smokeActivationCooldownPercent)
        .Between(0, 1);
    type.Field("_tipPrefab", &GrobbelSawCombatHandler::_tipPrefab);
    type.Field("_grobbelSawObject", &GrobbelSawCombatHandler::_grobbelSawObject);
    type.Field("_trail", &GrobbelSawCombatHandler::_trail);
    type.Field("_fireAtPlayerEffect", &GrobbelSawCombatHandler::_fireAtPlayerEffect);
    type.Field("_firePoints", &GrobbelSawCombatHandler::_firePoints).Items(1);
    type.Field("_fireEffect", &GrobbelSawCombatHandler::_fireEffect);
    type.Field("_impactEffect", &GrobbelSawCombatHandler::_impactEffect);
    type.Field("_retreatDistance", &GrobbelSawCombatHandler::_retreatDistance);
    type.Field("_minDistanceToWall", &GrobbelSawCombatHandler::_minDistanceToWall);
    type.Field("_aimDuration", &GrobbelSawCombatHandler::_aimDuration).Above(0);
    type.Field("_fireDuration", &GrobbelSawCombatHandler::_fireDuration);
    type.Field("_initialOffset", &GrobbelSawCombatHandler::_initialOffset);
    type.Field("_fireTargetMoveSpeed", &GrobbelSawCombatHandler::_fireTargetMoveSpeed);
}

void GrobbelSawCombatHandler::WhenStarted() {
    _smokeParticle->Stop();
    ListenOnce(_healthHandler->OnDamage, &GrobbelSawCombatHandler::DamageHandler);
    DropTrailOnLowQuality(*_trail);
}

void GrobbelSawCombatHandler::HandleAttack() {
    // This comes before the early returns, so touching the saw hurts during the rest as well as
    // during an attack.
    HandleSaw();
    if (_attacking) return;
    // `_onCooldown` starts out true, so the first call lifts it and the fight opens with an attack
    // instead of a rest.
    if (std::exchange(_firstAttack, false)) EndRest();
    if (_onCooldown) return Rest();
    Attack(AttackToken());
}

void GrobbelSawCombatHandler::HandleSaw() {
    const Vec3 center = Position() + Rotation() * _sawCastOffset;
    if (GetPhysics().OverlapSphere(center, _sawCastRadius, _playerLayerMask).empty()) return;
    // The timer advances only while the hero is in reach or the beam is on. With a delay of 0.5,
    // staying in the saw costs one hit about every half second.
    if (_sawAttackDelayTimer.Tick(DeltaTime(), _sawDamageDelay)) _player->HandleDamage(_damage, *this);
}

void GrobbelSawCombatHandler::HandleSmoke() {
    // The smoke covers the first part of the rest: with a delay of 4 seconds and a share of 0.75,
    // it stops after 3.
    SetPlaying({_smokeParticle}, _attackCooldownTime.elapsed / _attackDelay < _smokeActivationCooldownPercent);
}

void GrobbelSawCombatHandler::Rest() {
    HandleSmoke();
    // Only the first rest gets here. The event goes out before the tip exists, so listeners can't
    // count on finding it.
    if (!std::exchange(_tipSpawned, true)) {
        OnTipSpawned.Raise();
        Instantiate(_tipPrefab)->Initialize(*this);
    }
    // The order of the test matters: until the first hit the timer isn't ticked at all, so the
    // first rest lasts a full `_attackDelay` beyond that hit. Later rests start counting at once.
    if (_receivedFirstDamage && _attackCooldownTime.Tick(DeltaTime(), _attackDelay)) EndRest();
}

void GrobbelSawCombatHandler::EndRest() {
    _onCooldown = false;
    _smokeParticle->Stop();
}

Routine GrobbelSawCombatHandler::Attack(CancellationToken token) {
    _attacking = true;
    co_await FireAtPlayer(token);
    if (token.IsCancelled()) co_return;
    co_await MoveTowardPlayer(token);
    // The cooldown is set before the attack is marked as over, so the next `HandleAttack` finds a
    // resting boss and not one free to attack.
    _onCooldown = true;
    _attacking = false;
}

Routine GrobbelSawCombatHandler::FireAtPlayer(CancellationToken token) {
    co_await Aim(token);
    if (token.IsCancelled()) co_return;
    co_await BackOff(token);
    if (token.IsCancelled()) co_return;
    TiltSaw(0);
    Instantiate(_fireAtPlayerEffect, Position());
    co_await RealDelay(kPauseBeforeBeam);
    co_await SweepBeam(token);
}

Routine GrobbelSawCombatHandler::Aim(CancellationToken token) {
    // The direction is taken once, so a hero who moves during the aiming is not followed.
    const Quat aim = LookRotation(_player->Position() - Position());
    for (float elapsed = 0; elapsed < _aimDuration && !token.IsCancelled();) {
        // The speed is enough for a full turn in the time given. At 1.5 seconds that is 240
        // degrees a second, so a half turn is done after 0.75 and the boss then holds still.
        Self().SetRotation(RotateToward(Rotation(), aim, kFullTurn * DeltaTime() / _aimDuration));
        elapsed += DeltaTime();
        co_await NextFrame();
    }
}

// It keeps level: with the hero close by, the least difference in height would send it into the floor or the air.
// The wall ray looks at the arena's walls alone. Cast against everything and stopped only when the nearest thing it
// meets is a wall, it would let anything else between the boss and a wall, such as a crate, a trigger box or something
// a hero has thrown, hide that wall, and the boss would back on into it.
Routine GrobbelSawCombatHandler::BackOff(CancellationToken token) {
    const Vec3 back = -Normalized(Flat(Self().Forward()));
    const Vec3 retreatPoint = Position() + back * _retreatDistance;
    TiltSaw(kSawTilt);
    co_await RealDelay(kPauseBeforeBackOff);
    // Whichever comes first ends the retreat: the chosen point or a wall within
    // `_minDistanceToWall` behind it. If the wall is that near already, the boss doesn't move.
    while (Distance(Position(), retreatPoint) > kBackOffTolerance &&
           !GetPhysics().Raycast(Position(), back, _minDistanceToWall, _mapLayerMask)) {
        if (!co_await NextFrame(token)) co_return;
        Self().SetPosition(MoveToward(Position(), retreatPoint, _attackMovingSpeed));
    }
}

Routine GrobbelSawCombatHandler::SweepBeam(CancellationToken token) {
    // The beam starts in front of the hero and then creeps after the position of the moment, so it
    // can be outrun by moving faster than `_fireTargetMoveSpeed`.
    Vec3 target = _player->Position() + _player->Self().Forward() * _initialOffset;
    for (float elapsed = 0; elapsed < _fireDuration && !token.IsCancelled();) {
        Self().SetRotation(RotateToward(Rotation(), LookRotation(target - Position()), kFullTurn * DeltaTime()));
        target = MoveToward(target, _player->Position(), _fireTargetMoveSpeed * DeltaTime());
        ShowBeam(target);
        // The beam is drawn each frame but hits only on the timer's beat, so the damage doesn't
        // depend on the frame rate.
        if (_sawAttackDelayTimer.Tick(DeltaTime(), _sawDamageDelay)) CastBeam(target);
        elapsed += DeltaTime();
        co_await NextFrame();
    }
    // This lies after the loop so that a cancelled sweep puts its beam out too.
    for (const Ref<Object>& effect : _fireEffect) effect->SetActive(false);
}

void GrobbelSawCombatHandler::ShowBeam(Vec3 target) {
    for (const Ref<Object>& effect : _fireEffect) {
        effect->SetActive(true);
        effect->LookAt(target);
        // The scale is local, so the parent's is divided out: for a target 10 units away under a
        // parent scaled by 2, the effect gets 5 and ends up 10 long.
        effect->SetLocalScale({1, 1, Distance(effect->Position(), target) / effect->Parent()->Scale().z});
    }
}

void GrobbelSawCombatHandler::CastBeam(Vec3 target) {
    const Vec3 origin = _firePoints.front()->Position();
    // Walls are in the mask so that they stop the beam: the hero is hurt only when nothing on the
    // map layers is hit first.
    const LayerMask layers{_playerLayerMask.bits | _mapLayerMask.bits};
    const std::optional<RayHit> hit = GetPhysics().Raycast(origin, Normalized(target - origin), kBeamReach, layers);
    if (!hit) return;
    Instantiate(_impactEffect, hit->point);
    if (_playerLayerMask.Has(hit->collider->Self().Layer())) _player->HandleDamage(_damage, *this);
}

Routine GrobbelSawCombatHandler::MoveTowardPlayer(CancellationToken token) {
    // The goal is where the hero is now, at the boss's own height. It isn't updated, so stepping
    // aside during the wind-up avoids the charge.
    const Vec3 goal = Flat(_player->Position()) + kUp * Position().y;
    const Quat facing = YawRotation(goal - Position());
    for (float elapsed = 0; elapsed < _sawAttackDelay; elapsed += DeltaTime()) {
        if (!co_await NextFrame(token)) co_return;
        Self().SetRotation(RotateToward(Rotation(), facing, _rotationToPlayerSpeed * DeltaTime()));
    }
    TiltSaw(-kSawTilt);
    co_await RealDelay(kPauseBeforeCharge);
    while (!IsAt(Position(), goal)) {
        // The token is checked before each step, so a cancelled charge stops where it is.
        if (!co_await NextFrame(token)) co_return;
        Self().SetPosition(MoveToward(Position(), goal, _attackMovingSpeed));
    }
    TiltSaw(0);
}

void GrobbelSawCombatHandler::TiltSaw(float pitch) {
    // Yaw and roll are kept as they are, and only the pitch is tweened. Callers don't wait for the
    // tween, so the saw can still be tilting when the next step begins.
    const Vec3 angles = EulerAngles(_grobbelSawObject->Rotation());
    TweenRotation(*this, _grobbelSawObject, Euler(pitch, angles.y, angles.z), kSawTiltSeconds);
}

}  // namespace flushpoint
