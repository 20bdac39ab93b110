/*
 * Keeps a boss pinned where it arrived and drives its fight from HandleAttack. The first laser
 * sweep needs no prompting; after it, hints are shown and no further sweep starts until the boss
 * has been hit. That hit raises the shield and brings the summons, once, and the sweeps go on
 * meanwhile. Each summon's death comes back through OnEnemyKill, which drops the shield with the
 * last of them. The beams are aimed here, but GManLaserVisualsHandler shows them.
 */
#include <optional>

#include "game/common/CanvasHider.h"
#include "game/common/Crowds.h"
#include "game/level/bosses/Beams.h"
#include "game/level/bosses/BossCombatHandler.h"
#include "game/level/bosses/gman/GManLaserVisualsHandler.h"
#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// The laser boss: its eye beams chase the hero, and once hit it hides behind a shield until its summons are dead.
class GManCombatHandler : public BossCombatHandler {
public:
    static void Describe(Type<GManCombatHandler>& type) {
        type.Inherit<BossCombatHandler>();
        type.Field("_startAttackOffset", &GManCombatHandler::_startAttackOffset);
        type.Field("_laserMovingSpeed", &GManCombatHandler::_laserMovingSpeed);
        type.Field("_eye1", &GManCombatHandler::_eye1);
        type.Field("_eye2", &GManCombatHandler::_eye2);
        type.Field("_head", &GManCombatHandler::_head);
        type.Field("_headRotationSpeed", &GManCombatHandler::_headRotationSpeed);
        type.Field("_laserCastLayer", &GManCombatHandler::_laserCastLayer);
        type.Field("_laser1LineRenderer", &GManCombatHandler::_laser1LineRenderer);
        type.Field("_laser2LineRenderer", &GManCombatHandler::_laser2LineRenderer);
        type.Field("_laserAttackTime", &GManCombatHandler::_laserAttackTime);
        type.Field("_playerLayerMask", &GManCombatHandler::_playerLayerMask);
        type.Field("_damageTime", &GManCombatHandler::_damageTime).Above(0);
        type.Field("_laserVisualHandler", &GManCombatHandler::_laserVisualHandler);
        type.Field("_canvas", &GManCombatHandler::_canvas);
        type.Field("_particlePrefab", &GManCombatHandler::_particlePrefab);
        type.Field("_offset", &GManCombatHandler::_offset);
        type.Field("_health", &GManCombatHandler::_health);
        type.Field("_prefabSummon", &GManCombatHandler::_prefabSummon);
        type.Field("_summonPerSpawn", &GManCombatHandler::_summonPerSpawn).Between(1, kMostInAGroup);
        type.Field("_spawnPoint", &GManCombatHandler::_spawnPoint);
        type.Field("_shieldParticle", &GManCombatHandler::_shieldParticle);
        type.Field("_deathSound", &GManCombatHandler::_deathSound);
        type.Field("_laserSound", &GManCombatHandler::_laserSound);
        type.Field("_summonSound", &GManCombatHandler::_summonSound);
        type.Method("DisableLaser", &GManCombatHandler::DisableLaser);
    }

private:
    static constexpr int kFullResistance = 100;

    void WhenStarted() override {
        // Only notes the hit. HandleAttack acts on it, and not before the first sweep has ended.
        Listen(_health->OnDamage, [this] { _firstDamageReceived = true; });
    }

    void WhenDisabled() override { CancelAttack(); }

    void OnTargetReachedHandler() override {
        _fixedPosition = Position();
        BossCombatHandler::OnTargetReachedHandler();
    }

    void EachFrame() override {
        // Undoes any movement since the last frame before the base class does its work.
        if (_fixedPosition) Self().SetPosition(*_fixedPosition);
        BossCombatHandler::EachFrame();
    }

    void DeathHandler() override {
        DisableLaser();
        SoundService::PlaySound(_deathSound);
        HideHints();
        BossCombatHandler::DeathHandler();
    }

    void HandleAttack() override {
        RotateHead();
        if (_firstAttackEnded) {
            // Returning here also keeps the cooldown from ticking, so the next sweep waits for a
            // hit. If the boss was already hit during the first sweep, the hints do not appear at
            // all.
            if (!_firstDamageReceived) return ShowHints();
            HideHints();
            // The flag is never cleared, so the summons come once. The shield has to go up first,
            // because the death of the last summon takes it down.
            if (!_shieldSpawned) {
                SpawnShield();
                SpawnEnemies();
            }
        }
        // A running sweep is tested first, so the cooldown counts only the time between sweeps.
        if (_laserAttack || !_attackCooldownTime.Tick(DeltaTime(), _attackDelay)) return;
        Attack(AttackToken());
        SoundService::PlaySound(_laserSound);
    }

    /// The head's face is on its +x side.
    void RotateHead() {
        // The yaw alone would turn +z to the hero, and the extra -90 degrees brings +x there
        // instead.
        const Quat facing = YawRotation(_player->Position() - _head->Position()) * Euler(0, -90, 0);
        _head->SetRotation(RotateToward(_head->Rotation(), facing, _headRotationSpeed * DeltaTime()));
    }

    void ShowHints() {
        // This runs on every frame of the wait, so an instance that is already there is kept.
        if (!_canvasInstance) _canvasInstance = Instantiate(_canvas);
        if (!_particleInstance) _particleInstance = Instantiate(_particlePrefab, Position() + _offset);
    }

    void HideHints() {
        for (const Ref<CanvasHider>& hint : {_canvasInstance, _particleInstance}) {
            if (hint) hint->SetOut();
        }
    }

    Routine Attack(CancellationToken token) override {
        _laserAttack = true;
        for (float time = 0; time < _laserAttackTime; time += DeltaTime()) {
            // A false result means that the token was cancelled. The beams have to go off here, as
            // the lines after the loop are not reached.
            if (!co_await NextFrame(token)) co_return DisableLaser();
            Sweep();
        }
        DisableLaser();
        // Clearing _attackStarted makes the next sweep begin at the offset again, and clearing
        // _laserAttack lets the cooldown run.
        _attackStarted = _laserAttack = false;
        _firstAttackEnded = true;
    }

    void Sweep() {
        Vec3 aim = _player->Position();
        // Holds on the first frame of a sweep only, when the beam's end is put beside the hero. On
        // later frames the aim is the hero's own position.
        if (!std::exchange(_attackStarted, true)) {
            aim += _startAttackOffset;
            _lastLaserPosition = aim;
        }
        const Vec3 target = BeamEnd(GetPhysics(), _head->Position(), aim, _laserCastLayer);
        // Tested before SendLaser moves the beam, so a hit goes by the end point that the frame
        // before left behind.
        if (PlayerHit()) BurnPlayer();
        SendLaser(target);
    }

    bool PlayerHit() const {
        // The cast starts from the first eye alone; the second beam does no damage of its own.
        return CastBeam(GetPhysics(), _eye1->Position(), _lastLaserPosition, _playerLayerMask).has_value();
    }

    /// The pause between two hits counts only frames of contact, and carries over to the next sweep.
    void BurnPlayer() {
        // The first contact hurts at once and starts the pause. The frame on which the timer comes
        // due only clears the flag, so the next hit falls on the contact frame after it.
        if (!std::exchange(_damageCooldown, true)) return _player->HandleDamage(_damage, *this);
        if (_damageCooldownTime.Tick(DeltaTime(), _damageTime)) _damageCooldown = false;
    }

    void SendLaser(Vec3 target) {
        // The end moves at a limited speed, so a faster hero can outrun it: at 6 units a second a
        // frame of 0.02 seconds moves it 0.12 units.
        _lastLaserPosition = MoveToward(_lastLaserPosition, target, _laserMovingSpeed * DeltaTime());
        _laserVisualHandler->SetLaserActive(true);
        // Each line gets its start and then its end, in the order in which GManLaserVisualsHandler
        // reads them by index.
        _laser1LineRenderer->points = {_eye1->Position(), _lastLaserPosition};
        _laser2LineRenderer->points = {_eye2->Position(), _lastLaserPosition};
    }

    void DisableLaser() { _laserVisualHandler->SetLaserActive(false); }

    void SpawnShield() {
        _shieldSpawned = true;
        _shieldParticle->SetActive(true);
        _health->DamageResistance = kFullResistance;
    }

    void DestroyShield() {
        _shieldParticle->SetActive(false);
        _health->DamageResistance = 0;
    }

    void SpawnEnemies() {
        SoundService::PlaySound(_summonSound);
        for (int i = 0; i < _summonPerSpawn; ++i) {
            const Ref<EnemyMovementHandler> summon = Instantiate(_prefabSummon, _spawnPoint->Position());
            summon->Initialize(*_player);
            const Ref<EnemyCombatHandler> enemy = summon->Self().Get<EnemyCombatHandler>();
            _summons.push_back(enemy);
            // The lambda keeps its own copy of the reference, since the local one is gone when the
            // loop moves on.
            enemy->GetHealthHandler().OnDeath.Attach(this, [this, enemy] { OnEnemyKill(enemy); });
        }
    }

    void OnEnemyKill(Ref<EnemyCombatHandler> enemy) {
        // Removed before the test, so that the last death finds the list empty.
        std::erase(_summons, enemy);
        if (_summons.empty()) DestroyShield();
    }

    /// Where each sweep starts, from the hero.
    Vec3 _startAttackOffset{0};
    float _laserMovingSpeed = 0;
    Ref<Object> _eye1;
    Ref<Object> _eye2;
    Ref<Object> _head;
    float _headRotationSpeed = 0;
    LayerMask _laserCastLayer;
    Ref<LineRenderer> _laser1LineRenderer;
    Ref<LineRenderer> _laser2LineRenderer;
    float _laserAttackTime = 0;
    LayerMask _playerLayerMask;
    float _damageTime = 0;
    Ref<GManLaserVisualsHandler> _laserVisualHandler;
    /// The two hints to strike first: one on the screen, and one at the boss plus the offset.
    Prefab<CanvasHider> _canvas;
    Prefab<CanvasHider> _particlePrefab;
    Vec3 _offset{0};
    Ref<HealthHandler> _health;
    Prefab<EnemyMovementHandler> _prefabSummon;
    /// At least one, or the shield never falls.
    int _summonPerSpawn = 3;
    Ref<Object> _spawnPoint;
    Ref<Object> _shieldParticle;
    SoundName _deathSound = "g-man death";
    SoundName _laserSound = "g-man laser";
    SoundName _summonSound = "scientest call";

    bool _attackStarted = false;
    bool _laserAttack = false;
    // The shared end of both beams, carried from frame to frame and set anew when a sweep starts.
    Vec3 _lastLaserPosition{0};
    /// Where it is pinned, once it has arrived.
    std::optional<Vec3> _fixedPosition;
    bool _damageCooldown = false;
    PeriodicTimer _damageCooldownTime;
    bool _firstDamageReceived = false;
    bool _firstAttackEnded = false;
    bool _shieldSpawned = false;
    Ref<CanvasHider> _canvasInstance;
    Ref<CanvasHider> _particleInstance;
};

REGISTER_COMPONENT(GManCombatHandler);

}  // namespace flushpoint
