/*
 * Runs a boss whose attacks go through its animator: Attack only picks one of two triggers, and
 * the clip then calls back the methods that Describe registers by name. Those callbacks freeze the
 * head, store the hero's position and spawn the effects, the pool or the balls.
 * UpdateSavedPosition has to come before SpawnDamageZone and SpawnThreeBalls in a clip, because
 * both aim at the stored position and not at the live one.
 */
#include "engine/animation/Animator.h"
#include "game/common/Motion.h"
#include "game/level/bosses/BossCombatHandler.h"
#include "game/level/bosses/skull/SkullDefaultGamePoisonBall.h"

namespace flushpoint {

/// The poison boss: it spits at the hero and lobs three balls in turn. Its clips time everything.
class SkullDefaultCombatHandler : public BossCombatHandler {
public:
    static void Describe(Type<SkullDefaultCombatHandler>& type) {
        type.Inherit<BossCombatHandler>();
        type.Field("_particlePrefab", &SkullDefaultCombatHandler::_particlePrefab);
        type.Field("_particleSpawnPosition", &SkullDefaultCombatHandler::_particleSpawnPosition);
        type.Field("_damageZonePrefab", &SkullDefaultCombatHandler::_damageZonePrefab);
        type.Field("_poisonBallPrefab", &SkullDefaultCombatHandler::_poisonBallPrefab);
        type.Field("_poisonEffectPrefab", &SkullDefaultCombatHandler::_poisonEffectPrefab);
        type.Field("_poisonEyePrefab", &SkullDefaultCombatHandler::_poisonEyePrefab);
        type.Field("_leftEyePosition", &SkullDefaultCombatHandler::_leftEyePosition);
        type.Field("_rightEyePosition", &SkullDefaultCombatHandler::_rightEyePosition);
        type.Field("_zoneTime", &SkullDefaultCombatHandler::_zoneTime);
        type.Field("_animator", &SkullDefaultCombatHandler::_animator);
        type.Parameter("_attackTrigger", &SkullDefaultCombatHandler::_attackTrigger,
                       &SkullDefaultCombatHandler::_animator);
        type.Parameter("_attackThreeBallsTrigger", &SkullDefaultCombatHandler::_attackThreeBallsTrigger,
                       &SkullDefaultCombatHandler::_animator);
        type.Field("_head", &SkullDefaultCombatHandler::_head);
        type.Field("_headRotationSpeed", &SkullDefaultCombatHandler::_headRotationSpeed);
        type.Method("SetAttackingTrue", &SkullDefaultCombatHandler::SetAttackingTrue);
        type.Method("SetAttackingFalse", &SkullDefaultCombatHandler::SetAttackingFalse);
        // The head stays frozen from an attack's start until its clip says it has ended.
        type.AwaitsEvent("SetAttackingFalse", "_animator", &SkullDefaultCombatHandler::_animator);
        type.Method("UpdateSavedPosition", &SkullDefaultCombatHandler::UpdateSavedPosition);
        type.Method("SpawnParticle", &SkullDefaultCombatHandler::SpawnParticle);
        type.Method("SpawnDamageZone", &SkullDefaultCombatHandler::SpawnDamageZone);
        type.Method("SpawnAuraEffect", &SkullDefaultCombatHandler::SpawnAuraEffect);
        type.Method("SpawnThreeBalls", &SkullDefaultCombatHandler::SpawnThreeBalls);
    }

private:
    static constexpr float kBallSpacing = 4.5f;

    void HandleAttack() override {
        // While the flag is up, neither the head nor the base class's attack handling moves on, so
        // no new attack is started from here in the middle of a clip.
        if (_attacking) return;
        // Scaled by frame time to turn equally fast at any frame rate: a speed of 90 allows 1.8 in
        // a frame of 0.02 seconds.
        TurnToward(*_head, _player->Position(), _headRotationSpeed * DeltaTime());
        BossCombatHandler::HandleAttack();
        Log::Debug(std::to_string(_attackCooldownTime.elapsed));
    }

    // Needs no token, as it waits for nothing: its work is done once the trigger is set, and the
    // clip takes over.
    Routine Attack(CancellationToken) override {
        // The flag starts false and flips after each use, so the plain attack comes first and the
        // three balls second, in strict turns.
        _animator->SetTrigger(_isSecondAttack ? _attackThreeBallsTrigger : _attackTrigger);
        _isSecondAttack = !_isSecondAttack;
        return {};
    }

    void SetAttackingTrue() { _attacking = true; }
    void SetAttackingFalse() { _attacking = false; }
    // Fixes the target for what the clip spawns next; a hero who moves after this call is not
    // followed.
    void UpdateSavedPosition() { _savedPlayerPosition = _player->Position(); }
    void SpawnParticle() { Instantiate(_particlePrefab, *_particleSpawnPosition); }

    void SpawnDamageZone() {
        // Spawned without a position because Initialize puts the pool in its place.
        Instantiate(_damageZonePrefab)
            ->Initialize(_damage, _zoneTime, _player->GetHealthHandler(), _savedPlayerPosition);
    }

    void SpawnAuraEffect() {
        for (const Ref<Object>& eye : {_leftEyePosition, _rightEyePosition}) {
            // Parented so that the effect moves with its eye, while the aura below stays where it
            // was spawned.
            Instantiate(_poisonEyePrefab, eye->Position())->SetParent(eye);
        }
        Instantiate(_poisonEffectPrefab, Position());
    }

    /// A second apart, from the boss's right to its left. The balls still to come belong to the attack, so its death
    /// calls them off: the mouth they leave from goes with the body once the death clip has played.
    void SpawnThreeBalls() {
        for (const float side : {-1.0f, 0.0f, 1.0f}) {
            // All three routines start now, with delays of 0, 1 and 2 seconds. Their targets lie
            // 4.5 to the right of the saved spot, on it, and 4.5 to its left. They are worked out
            // here, so a later turn of the boss does not shift the balls still to come.
            ThrowBall(side + 1, _savedPlayerPosition - Self().Right() * kBallSpacing * side, AttackToken());
        }
    }

    Routine ThrowBall(float delay, Vec3 target, CancellationToken token) {
        if (!co_await Delay(delay, token)) co_return;
        // The mouth is read after the wait, so each ball leaves from where the mouth is by then,
        // although its target was fixed earlier.
        Instantiate(_poisonBallPrefab, _particleSpawnPosition->Position())
            ->Initialize(_damage, _zoneTime, _player->GetHealthHandler(), target);
    }

    Prefab<> _particlePrefab;
    /// The mouth.
    Ref<Object> _particleSpawnPosition;
    Prefab<SkullDefaultGamePoisonArea> _damageZonePrefab;
    Prefab<SkullDefaultGamePoisonBall> _poisonBallPrefab;
    Prefab<> _poisonEffectPrefab;
    Prefab<> _poisonEyePrefab;
    Ref<Object> _leftEyePosition;
    Ref<Object> _rightEyePosition;
    // Lifetime for pools and balls alike; a ball hands it on to the pool it leaves.
    float _zoneTime = 0;
    Ref<Animator> _animator;
    std::string _attackTrigger;
    std::string _attackThreeBallsTrigger;
    Ref<Object> _head;
    float _headRotationSpeed = 0;

    bool _attacking = false;
    // Remains the world origin until a clip first calls UpdateSavedPosition.
    Vec3 _savedPlayerPosition{0};
    bool _isSecondAttack = false;
};

REGISTER_COMPONENT(SkullDefaultCombatHandler);

}  // namespace flushpoint
