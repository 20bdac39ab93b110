/*
 * Starts the hero's state machine in the movement state and turns the two ways a route can end
 * into a verdict: death reports a loss, and reaching the end point a win. Verdicts go to
 * FightOutcome and change no state here; the win state is entered by a separate call to
 * EnterWinState. Incoming hits pass through HandleDamage, which either reports a block or hands
 * them to the health handler.
 */
#include "game/level/hero/PlayerBehaviour.h"

#include "game/common/FightOutcome.h"
#include "game/level/hero/PlayerBossCombatHandler.h"
#include "game/level/hero/PlayerBossFightMovementHandler.h"
#include "game/level/hero/PlayerCombatHandler.h"
#include "game/level/hero/RouteMovementHandler.h"
#include "game/level/hero/states/PlayerMovementState.h"
#include "game/level/input/InputHandler.h"
#include "game/services/skins/SkinsHandler.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

REGISTER_COMPONENT(PlayerBehaviour);

void PlayerBehaviour::Describe(Type<PlayerBehaviour>& type) {
    type.Field("_movementHandler", &PlayerBehaviour::_movementHandler);
    type.Field("_combatHandler", &PlayerBehaviour::_combatHandler);
    type.Field("_inputHandler", &PlayerBehaviour::_inputHandler);
    type.Field("_healthHandler", &PlayerBehaviour::_healthHandler);
    type.Field("_bossCombatHandler", &PlayerBehaviour::_bossCombatHandler);
    type.Field("_bossMovementHandler", &PlayerBehaviour::_bossMovementHandler);
    type.Field("_backgroundSound", &PlayerBehaviour::_backgroundSound);
    type.Method("InvokeBossFightStarted", &PlayerBehaviour::InvokeBossFightStarted);
    type.Method("InvokeBossFightEnded", &PlayerBehaviour::InvokeBossFightEnded);
    type.Method("InvokeWin", &PlayerBehaviour::InvokeWin);
}

void PlayerBehaviour::WhenStarted() {
    _canBeClawed = EquippedSkin().CanBeClawed;
    _backgroundSoundId = SoundService::PlaySound(_backgroundSound, true);
    _stateMachine.ChangeTo<PlayerMovementState>();
    // Attached once because RouteMovementHandler raises OnPointReached again on every check made
    // while the hero stands at the end.
    _movementHandler->OnPointReached.AttachOnce(this, &PlayerBehaviour::RouteEndHandler);
    Listen(_healthHandler->OnDeath, [this] { FightOutcome::Of(*this).Decide(FightOutcome::Verdict::Lost); });
}

void PlayerBehaviour::StopBackgroundSound() {
    // The id may no longer lead to a playing sound, in which case there is nothing to stop.
    if (const Ref<AudioHandle> tune = SoundService::GetAudio(_backgroundSoundId)) tune->Stop();
}

void PlayerBehaviour::HandleDamage(int damage, DamageSource source) {
    // A block takes the whole hit: the health handler never hears of it, and listeners of OnBlock
    // get no amount.
    if (_combatHandler->IsDefending()) return OnBlock.Raise();
    _healthHandler->ApplyDamage(damage, source);
}

// A hero who has died before the end point is reached (carried there, say) has lost all the same. What a win brings
// is the route's ending.
void PlayerBehaviour::RouteEndHandler() { FightOutcome::Of(*this).Decide(FightOutcome::Verdict::Won); }

void PlayerBehaviour::EnterWinState() { _stateMachine.ChangeTo<PlayerWinState>(); }

}  // namespace flushpoint
