/*
 * Runs a boss whose glitch does the killing. HandleAttack alternates two coroutines: one picks a
 * route, draws it as a line and flies the glitch along the same curve; the other marks the hero's
 * place, sends the glitch there and lets a wave grow and shrink. Both hold _attacking while they
 * run, so that no second attack starts. Waits that take the attack's token return early when it is
 * cancelled, and the callers then tidy up. The flight home is neither awaited nor given a token.
 */
#include "game/level/bosses/glitch/GlitchCombatHandler.h"

#include "engine/core/Log.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/common/Targets.h"
#include "game/level/bosses/Trail.h"
#include "game/level/camera/PlayerCameraHandler.h"

namespace flushpoint {

namespace {

constexpr float kWideCameraSeconds = 60;
constexpr float kDrawSeconds = 2;
constexpr float kFlightSeconds = 1;
constexpr float kWarningSeconds = 2;
constexpr int kSegmentsPerPiece = 5;
constexpr float kGlitchSpeedUnit = 10;

/// How many pieces the route's curve has; with too few points it has none, and a warning is logged.
int CountPieces(const GlitchRoute& route) {
    // A piece needs four neighbouring points and the next piece starts one point further on, so 4
    // points give 1 piece and 101 give 98.
    if (route.size() >= 4) return static_cast<int>(route.size()) - 3;
    Log::Warning("Íåäîñòàòî÷íî òî÷åê äëÿ ïîñòðîåíèÿ êðèâîé");
    return 0;
}

// Runs from route[piece + 1] to route[piece + 2]; the outer two points only bend it. The piece has
// to be below the result of CountPieces, or the last index leaves the route.
Vec3 PointOnPiece(const GlitchRoute& route, int piece, float t) {
    return CalculateCatmullRomPoint(t, route[piece], route[piece + 1], route[piece + 2], route[piece + 3]);
}

Vec3 EndOfCurve(const GlitchRoute& route) { return route[route.size() - 2]; }

}  // namespace

REGISTER_COMPONENT(GlitchCombatHandler);

void GlitchCombatHandler::Describe(Type<GlitchCombatHandler>& type) {
    type.Inherit<BossCombatHandler>();
    type.Field("_glitch", &GlitchCombatHandler::_glitch);
    type.Field("_pathLine", &GlitchCombatHandler::_pathLine);
    type.Field("_idlePosition", &GlitchCombatHandler::_idlePosition);
    type.Field("_glitchMoveSpeed", &GlitchCombatHandler::_glitchMoveSpeed);
    type.Field("_glitchCast", &GlitchCombatHandler::_glitchCast);
    type.Field("_castLayer", &GlitchCombatHandler::_castLayer);
    type.Field("_allowedStopDistance", &GlitchCombatHandler::_allowedStopDistance);
    type.Field("_randomRoutePointOffset", &GlitchCombatHandler::_randomRoutePointOffset);
    type.Field("_yPointPosition", &GlitchCombatHandler::_yPointPosition);
    type.Field("_minPointCount", &GlitchCombatHandler::_minPointCount);
    type.Field("_maxPointCount", &GlitchCombatHandler::_maxPointCount);
    type.Field("_agent", &GlitchCombatHandler::_agent);
    type.Field("_trail", &GlitchCombatHandler::_trail);
    type.Field("_waveEffect", &GlitchCombatHandler::_waveEffect);
    type.Field("_warningEffectPrefab", &GlitchCombatHandler::_warningEffectPrefab);
    type.Field("_waveRadius", &GlitchCombatHandler::_waveRadius);
    type.Field("_waveExpandSpeed", &GlitchCombatHandler::_waveExpandSpeed);
}

void GlitchCombatHandler::WhenStarted() {
    SurvivalBoss::WhenStarted();
    // Has to happen exactly once and before the first flight home: a second pass would add the
    // boss's position again.
    _idlePosition += Position();
    DropTrailOnLowQuality(*_trail);
}

void GlitchCombatHandler::OnTargetReachedHandler() {
    ReturnToIdlePosition();
    PlayerCameraHandler::Instance->SetCameraTarget(kZero);
    ResetCameraAfterTime(kWideCameraSeconds);
    SurvivalBoss::OnTargetReachedHandler();
    _agent->SetEnabled(false);
}

Routine GlitchCombatHandler::ResetCameraAfterTime(float delay) {
    co_await Delay(delay);
    PlayerCameraHandler::Instance->ResetCameraTarget();
}

void GlitchCombatHandler::HandleAttack() {
    // The timer is not ticked during an attack, so the delay counts only the time between attacks.
    if (_attacking || !_attackCooldownTime.Tick(DeltaTime(), _attackDelay)) return;
    // The exchange hands back the old value while it flips the flag: the first attack sees false
    // and flies a route, the second sees true and sends the wave.
    if (std::exchange(_waveAttacking, !_waveAttacking)) {
        ElectricWaveAttack(AttackToken());
    } else {
        Attack(AttackToken());
    }
}

void GlitchCombatHandler::DeathHandler() {
    Log::Debug("GlitchDead");
    // ReturnToIdlePosition stops on distance alone, so putting the glitch at home also brings a
    // running flight to its end.
    _glitch->SetPosition(_idlePosition);
    _pathLine->SetEnabled(false);
    SurvivalBoss::DeathHandler();
}

// With a cancelled token or too short a route both steps return early, but control still comes
// back here, so the line is hidden and _attacking is cleared.
Routine GlitchCombatHandler::Attack(CancellationToken token) {
    _attacking = true;
    _pathLine->SetEnabled(true);
    ClearLine();
    const GlitchRoute route = GenerateRoute();
    co_await DrawCatmullRomPath(route, kDrawSeconds, token);
    co_await MoveAlongCatmullRomSpline(route, kFlightSeconds, token);
    _pathLine->SetEnabled(false);
    _attacking = false;
}

GlitchRoute GlitchCombatHandler::GenerateRoute() {
    // The centre is the hero's place at this moment, so the figure does not follow the hero while
    // it is drawn and flown.
    const GlitchRoutes routes{Flat(_player->Position()) + kUp * _yPointPosition, GetRandom()};
    switch (GetRandom().Range(0, 8)) {
        case 0: return routes.GenerateRandomRoute(_minPointCount, _maxPointCount, _randomRoutePointOffset);
        case 1: return routes.GenerateRoseRoute(5, 5);
        case 2: return routes.GenerateSpiralRoute();
        case 3: return routes.GenerateLemniscateRoute();
        case 4: return routes.GenerateTriangleWaveRoute();
        case 5: return routes.GenerateEpicycloidRoute(5, 1, 3);
        case 6: return routes.GenerateSpirographRoute(8, 1, 4);
        // The draw leaves out its upper bound, so this stands for 7 alone.
        default: return routes.GenerateButterflyRoute();
    }
}

void GlitchCombatHandler::ClearLine() { _pathLine->points.clear(); }

// It goes by the clock, so a long frame adds several points and the line is always complete in time.
Routine GlitchCombatHandler::DrawCatmullRomPath(GlitchRoute route, float duration, CancellationToken token) {
    const int total = CountPieces(route) * kSegmentsPerPiece;
    if (total == 0) co_return;
    // A route of 101 points makes 98 pieces and 490 line points, so over 2 seconds one falls due
    // about every 4 ms.
    const float timePerSegment = duration / static_cast<float>(total);
    Log::Debug(
        Concat("Total Segments: ", total, ", Time Per Segment: ", timePerSegment, ", Total Duration: ", duration));
    const double start = GetWorld().GetTime().game;
    int drawn = 0;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed = static_cast<float>(GetWorld().GetTime().game - start);
        // The count starts at 0, so the first point appears at once. The check against total keeps
        // a late frame from running past the last piece.
        for (const int due = Truncate(elapsed / timePerSegment); drawn <= due && drawn < total; ++drawn) {
            // Point 7 lies on piece 1 at t = 0.4. As t stops at 0.8, a joint is not added twice,
            // and the curve's end has to be added after the loop.
            const float t = static_cast<float>(drawn % kSegmentsPerPiece) / kSegmentsPerPiece;
            _pathLine->points.push_back(PointOnPiece(route, drawn / kSegmentsPerPiece, t));
        }
        if (!co_await NextFrame(token)) co_return;
    }
    _pathLine->points.push_back(EndOfCurve(route));
}

Routine GlitchCombatHandler::MoveAlongCatmullRomSpline(GlitchRoute points, float duration, CancellationToken token) {
    const int pieces = CountPieces(points);
    if (pieces == 0) co_return;
    for (float elapsed = 0; elapsed < duration;) {
        if (!co_await NextFrame(token)) co_return;
        elapsed += DeltaTime();
        const float progress = Clamp01(elapsed / duration) * static_cast<float>(pieces);
        // At the end progress equals pieces, and the cap then gives the last piece at t = 1
        // instead of one beyond the route. With 98 pieces, half the time gives piece 49 at t = 0.
        // Pieces take equal time, so the glitch flies faster over long ones.
        const int piece = std::min(Truncate(progress), pieces - 1);
        const Vec3 point = PointOnPiece(points, piece, progress - static_cast<float>(piece));
        // A step of 0.01 units or less gives no useful direction, so the glitch keeps its heading.
        if (SquaredLength(point - _glitch->Position()) > 0.0001f) _glitch->LookAt(point);
        _glitch->SetPosition(point);
        CastGlitch();
    }
    _glitch->SetPosition(EndOfCurve(points));
    ReturnToIdlePosition();
}

void GlitchCombatHandler::CastGlitch() {
    // Whatever the box finds on _castLayer counts as the hero, so the mask must hold nothing else.
    if (!OverlapBoxOf(*_glitchCast, _castLayer).empty()) _player->GetHealthHandler().Kill(*_glitch);
}

Routine GlitchCombatHandler::ElectricWaveAttack(CancellationToken token) {
    _attacking = true;
    const Vec3 mark = _player->Position();
    const Ref<Object> warning = Instantiate(_warningEffectPrefab, mark);
    co_await Delay(kWarningSeconds, token);
    // This is reached after a cancelled delay too, so the warning does not stay behind.
    warning->Destroy();
    co_await Approach(mark, token);
    if (!token.IsCancelled()) co_await ReleaseWave(token);
    if (!token.IsCancelled()) ReturnToIdlePosition();
    _attacking = false;
}

Routine GlitchCombatHandler::Approach(Vec3 mark, CancellationToken token) {
    while (!IsGlitchAt(mark)) {
        if (!co_await NextFrame(token)) co_return;
        StepGlitchToward(mark);
        _glitch->LookAt(mark);
    }
}

// The whole disc kills, not only its edge.
Routine GlitchCombatHandler::ReleaseWave(CancellationToken token) {
    _glitch->LookAt(_player->Position());
    const Ref<ParticleSystem> ring = Instantiate(_waveEffect, _glitch->Position(), Euler(-90, 0, 0));
    const Ref<ParticleSystem> inner = ring->Self().Child(0).Get<ParticleSystem>();
    const Ref<ParticleSystem> sparks = ring->Self().Child(1).Get<ParticleSystem>();
    bool growing = true;
    for (float radius = 0;;) {
        // Once the radius has reached its limit, growing stays false and the wave shrinks until
        // the radius is back at zero. With the defaults of 10 and 0.1 that takes 100 seconds each
        // way.
        growing = growing && radius < _waveRadius;
        if (!growing && radius <= 0) break;
        // Leaves by break, not by return, so that the ring is still destroyed.
        if (!co_await NextFrame(token)) break;
        radius += (growing ? _waveExpandSpeed : -_waveExpandSpeed) * DeltaTime();
        ring->SetRadius(radius);
        inner->SetRadius(radius - 1);
        sparks->SetRadius(growing ? radius - 1 : radius);
        if (radius >= Distance(_glitch->Position(), _player->Position())) _player->GetHealthHandler().Kill(*_glitch);
    }
    ring->Self().Destroy();
}

// It flies home backwards.
Routine GlitchCombatHandler::ReturnToIdlePosition() {
    while (!IsGlitchAt(_idlePosition)) {
        co_await NextFrame();
        StepGlitchToward(_idlePosition);
        _glitch->SetRotation(LookRotation(_glitch->Position() - _idlePosition));
    }
}

bool GlitchCombatHandler::IsGlitchAt(Vec3 point) const {
    return Distance(_glitch->Position(), point) <= _allowedStopDistance;
}

void GlitchCombatHandler::StepGlitchToward(Vec3 point) {
    _glitch->SetPosition(MoveToward(_glitch->Position(), point, _glitchMoveSpeed * kGlitchSpeedUnit * DeltaTime()));
}

}  // namespace flushpoint
