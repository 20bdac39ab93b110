#pragma once

#include "engine/content/Type.h"
#include "game/common/HealthHandler.h"
#include "game/level/hero/states/PlayerStateMachine.h"

namespace flushpoint {

class InputHandler;
class PlayerBossCombatHandler;
class PlayerBossFightMovementHandler;
class PlayerCombatHandler;
class RouteMovementHandler;

/// The hero's hub: it links the hero's components, runs its states, and pays for reaching the end of the route.
class PlayerBehaviour : public Component {
public:
    static void Describe(Type<PlayerBehaviour>& type);

    /// A hit that can be blocked. One that cannot goes straight to the health.
    void HandleDamage(int damage, DamageSource source = {});
    /// The arena's ending puts the hero in the win state when the boss is beaten.
    void EnterWinState();
    /// For a skin that brings a tune of its own.
    void StopBackgroundSound();

    RouteMovementHandler& GetMovementHandler() const { return *_movementHandler; }
    PlayerCombatHandler& GetCombatHandler() const { return *_combatHandler; }
    InputHandler& GetInputHandler() const { return *_inputHandler; }
    HealthHandler& GetHealthHandler() const { return *_healthHandler; }
    PlayerBossCombatHandler& GetBossCombatHandler() const { return *_bossCombatHandler; }
    PlayerBossFightMovementHandler& GetBossFightMovementHandler() const { return *_bossMovementHandler; }
    const PlayerStateMachine& GetStateMachine() const { return _stateMachine; }

    void SetClawed(bool clawed) { _clawed = clawed; }
    bool GetClawed() const { return _clawed; }
    bool CanBeClawed() const { return _canBeClawed; }

    void InvokeBossFightStarted() { OnBossFightStarted.Raise(); }
    void InvokeBossFightEnded() { OnBossFightEnded.Raise(); }
    void InvokeWin() { OnWin.Raise(); }
    void InvokeBossWin() { OnBossWin.Raise(); }

    Event<> OnBossFightStarted;
    Event<> OnBossFightEnded;
    Event<> OnBlock;
    Event<> OnWin;
    Event<> OnBossWin;

private:
    void WhenStarted() override;
    void EachFrame() override { _stateMachine.Update(); }
    void RouteEndHandler();

    Ref<RouteMovementHandler> _movementHandler;
    Ref<PlayerCombatHandler> _combatHandler;
    Ref<InputHandler> _inputHandler;
    Ref<HealthHandler> _healthHandler;
    Ref<PlayerBossCombatHandler> _bossCombatHandler;
    Ref<PlayerBossFightMovementHandler> _bossMovementHandler;
    PlayerStateMachine _stateMachine{*this};
    SoundName _backgroundSound = "musicNightCity";
    int _backgroundSoundId = 0;
    bool _clawed = false;
    bool _canBeClawed = false;
};

}  // namespace flushpoint
