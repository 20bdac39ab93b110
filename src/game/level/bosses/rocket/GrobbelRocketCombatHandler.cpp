/*
 * Adds a last, suicidal attack to the launcher boss. While enough time is left on the countdown,
 * `HandleAttack` leaves the volleys to `LauncherBoss`; after that it starts `NuclearAttack` once
 * and does nothing more. That routine climbs with `Rise`, comes down with `Dive`, deals the blast
 * damage, blows off the missiles still parked and kills the boss. `Rise` and `Dive` return
 * normally when cancelled, so the caller has to look at the token before it goes on to anything
 * with an effect.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/common/Targets.h"
#include "game/level/bosses/BossTimerHandler.h"
#include "game/level/bosses/missile/LauncherBoss.h"
#include "game/level/camera/PlayerCameraHandler.h"

namespace flushpoint {

namespace {

constexpr int kKamikazeSecondsLeft = 8;
constexpr float kBlastHeight = 0.1f;
constexpr Vec3 kRiseOffset{0, 8, 15};
constexpr float kRiseSpeed = 2;
constexpr float kRiseSeconds = 3;
constexpr float kHoldSeconds = 4;
constexpr float kDiveDepth = 2;
constexpr float kDiveSpeed = 50;
constexpr float kDiveTurnSpeed = 360;
constexpr float kDiveTolerance = 0.1f;
constexpr float kLastPause = 0.75f;
constexpr float kShakeIntensity = 1;
constexpr float kShakeSeconds = 0.4f;
// Also bounds the indexes used on `_missleSpawnPoints`: at most 0 to 5.
constexpr std::size_t kMostBlownOff = 6;
constexpr float kBlowOffForce = 500;
constexpr float kBlowOffRadius = 500;
constexpr float kBlowOffDepth = 5;

}  // namespace

/// Fires volleys until its countdown is nearly over, then takes off and crashes into the spot where it stood.
class GrobbelRocketCombatHandler : public LauncherBoss {
public:
    static void Describe(Type<GrobbelRocketCombatHandler>& type) {
        type.Inherit<LauncherBoss>();
        type.Field("_redArea", &GrobbelRocketCombatHandler::_redArea);
        type.Field("_nuclearAttackEffect", &GrobbelRocketCombatHandler::_nuclearAttackEffect);
        type.Field("_castRadius", &GrobbelRocketCombatHandler::_castRadius);
        type.Field("_playerLayer", &GrobbelRocketCombatHandler::_playerLayer);
        type.Field("_navMeshAgent", &GrobbelRocketCombatHandler::_navMeshAgent);
        type.Field("_rocketToDestroy", &GrobbelRocketCombatHandler::_rocketToDestroy);
        type.Parameter("_redAreaBool", &GrobbelRocketCombatHandler::_redAreaBool,
                       &GrobbelRocketCombatHandler::_redArea);
    }

private:
    void HandleAttack() override {
        if (_isKamikaze) return;
        RotateToPlayer();
        // A volley or a loading in progress is finished first, so the last attack can start
        // somewhat later than the countdown alone would have it.
        if (IsBusy()) return;
        // With 9 seconds left it still fires volleys, with 8 it takes off. The flag is not reset,
        // so the choice is final.
        _isKamikaze = _timer->GetCurrentTime() <= kKamikazeSecondsLeft;
        if (_isKamikaze) {
            NuclearAttack(AttackToken());
        } else {
            LauncherBoss::HandleAttack();
        }
    }

    Routine NuclearAttack(CancellationToken token) {
        // This makes `IsBusy` and `IsAttacking` true for the whole flight.
        _firing = true;
        // The pin and the navigation agent both have a say in where the boss stands, so they are
        // let go before the routine moves it by hand.
        _freezeOnPoint = false;
        _fixedPosition.reset();
        _navMeshAgent->SetEnabled(false);
        // Both points are taken before the climb, so the blast comes down where the boss stood and
        // not below where it has flown to.
        const Vec3 blastPoint = Flat(Position()) + kUp * kBlastHeight;
        const Vec3 highPoint = Position() + kRiseOffset;

        co_await Rise(highPoint, kRiseSeconds, token);
        if (token.IsCancelled()) co_return;
        const Ref<Animator> redArea = Instantiate(_redArea, blastPoint);
        redArea->SetBool(_redAreaBool, true);
        // The climb simply continues while the red area shows. The high point is 17 units away,
        // and 7 seconds at speed 2 cover only 14, so the boss is still moving when the dive
        // begins.
        co_await Rise(highPoint, kHoldSeconds, token);
        // No token check is needed in between, since a cancelled `Dive` doesn't move.
        co_await Dive(blastPoint - kUp * kDiveDepth, token);
        if (token.IsCancelled()) co_return;

        Instantiate(_nuclearAttackEffect, blastPoint);
        // The sphere is centred on the boss, which by now is about 2 units below the blast point.
        // A radius of 5 therefore reaches only about 4.6 units out at that height.
        DamageAll(GetPhysics().OverlapSphere(Position(), _castRadius, _playerLayer), _damage, *this);
        KamikazeEffect();
        co_await RealDelay(kLastPause);
        _healthHandler->Kill();
        redArea->SetBool(_redAreaBool, false);
        _firing = false;
    }

    Routine Rise(Vec3 highPoint, float seconds, CancellationToken token) {
        // Time ends this loop, not arrival, so the caller can rely on its length even if the high
        // point is reached early.
        for (float elapsed = 0; elapsed < seconds && !token.IsCancelled();) {
            Self().SetPosition(MoveToward(Position(), highPoint, kRiseSpeed * DeltaTime()));
            elapsed += DeltaTime();
            co_await NextFrame();
        }
    }

    Routine Dive(Vec3 goal, CancellationToken token) {
        while (Distance(Position(), goal) > kDiveTolerance && !token.IsCancelled()) {
            Self().SetPosition(MoveToward(Position(), goal, kDiveSpeed * DeltaTime()));
            Self().SetRotation(RotateToward(Rotation(), LookRotation(goal - Position()), kDiveTurnSpeed * DeltaTime()));
            co_await NextFrame();
        }
    }

    /// Throws the parked missiles off, to explode one after another.
    void KamikazeEffect() {
        if (PlayerCameraHandler::Instance) PlayerCameraHandler::Instance->ShakeScreen(kShakeIntensity, kShakeSeconds);
        for (std::size_t index = 0; index < std::min(_missles.Count(), kMostBlownOff); ++index) {
            // The parked missile is swapped for another prefab at the spawn point of the same
            // index. That prefab must carry a `RigidBody`, or there is nothing to push.
            _missles[index].Self().Destroy();
            const Ref<MissleBehaviour> missle = Instantiate(_rocketToDestroy, _missleSpawnPoints[index]->Position());
            // The force comes from 5 units below the boss, which throws the missiles upward as
            // well as outward.
            missle->Self().Get<RigidBody>()->AddExplosionForce(kBlowOffForce, Position() - kUp * kBlowOffDepth,
                                                               kBlowOffRadius);
            // They go off after 1, 1.1, 1.2 seconds and so on. Without the cast, the integer
            // division would give 0 for each of them.
            DestroyMissle(missle, 1 + static_cast<float>(index) / 10);
        }
    }

    Routine DestroyMissle(Ref<MissleBehaviour> missle, float seconds) {
        co_await Delay(seconds);
        missle->DestroyMissle();
    }

    Prefab<Animator> _redArea;
    std::string _redAreaBool = "Trigger";
    Prefab<> _nuclearAttackEffect;
    float _castRadius = 0;
    LayerMask _playerLayer;
    Ref<NavMeshAgent> _navMeshAgent;
    Prefab<MissleBehaviour> _rocketToDestroy;
    bool _isKamikaze = false;
};

REGISTER_COMPONENT(GrobbelRocketCombatHandler);

}  // namespace flushpoint
