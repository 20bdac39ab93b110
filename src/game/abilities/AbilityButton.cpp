/*
 * Gates an ability behind a press: a press that passes the checks locks the button and may raise
 * the clip's bool, and the frame update unlocks it once the cooldown is over. _onCooldown changes
 * only in SetReady, so the button's look, its interactable flag and the lock stay in step. The
 * hero's combat and movement handlers, looked up once at the start, decide whether a press may
 * pass.
 */
#include "game/abilities/AbilityButton.h"

#include "engine/ui/Button.h"
#include "game/level/hero/PlayerBehaviour.h"
#include "game/level/hero/PlayerCombatHandler.h"
#include "game/level/hero/RouteMovementHandler.h"
#include "game/level/input/InputHandler.h"

namespace flushpoint {

void AbilityButton::Describe(Type<AbilityButton>& type) {
    type.Field("_animator", &AbilityButton::_animator);
    type.Field("_cooldown", &AbilityButton::_cooldown);
    type.Field("_button", &AbilityButton::_button);
    type.Field("_buttonAnimator", &AbilityButton::_buttonAnimator);
    type.Method("AttackingEnable", &AbilityButton::AttackingEnable);
    type.Method("AttackingDisable", &AbilityButton::AttackingDisable);
    type.Parameter("_paceFloat", &AbilityButton::_paceFloat, &AbilityButton::_buttonAnimator);
    type.Parameter("_activeBool", &AbilityButton::_activeBool, &AbilityButton::_buttonAnimator);
}

// A cooldown of 4 gives a pace of 0.25, which stretches the one-second clip to four seconds. A
// cooldown of zero skips the division and leaves the pace as it was.
void AbilityButton::WhenStarted() {
    _playerCombatHandler = Self().GetInParent<PlayerCombatHandler>();
    _playerMovement = Self().GetInParent<RouteMovementHandler>();
    if (_canvas && !_playerCombatHandler) {
        _canvas->SetActive(false);
    } else if (_canvas && DocksCanvas()) {
        _playerCombatHandler->Self().Get<PlayerBehaviour>()->GetInputHandler().AddUI(*_canvas);
    }
    // The button shows its cooldown as a clip of one second, played at this pace.
    if (_cooldown > 0) _buttonAnimator->SetFloat(_paceFloat, 1 / _cooldown);
    SetReady(true);
}

void AbilityButton::EachFrame() {
    // The timer advances only during a cooldown, since && skips Tick while the button is ready.
    if (_onCooldown && _cooldownTimer.Tick(DeltaTime(), _cooldown)) SetReady(true);
}

void AbilityButton::Press() {
    // Prepare comes last, so an ability's own step never runs for a press that the hero's state or
    // the cooldown already refuses.
    if (!IsHeroFree() || _onCooldown || !Prepare()) return;
    SetReady(false);
    if (!_castParameter.empty()) _animator->SetBool(_castParameter, true);
}

bool AbilityButton::IsHeroFree() const {
    if (!_playerCombatHandler || _playerCombatHandler->IsAttacking() || _playerCombatHandler->IsDefending())
        return false;
    return WorksWhileWalking() || (_playerMovement && !_playerMovement->IsMoving());
}

void AbilityButton::SetReady(bool ready) {
    _buttonAnimator->SetBool(_activeBool, ready);
    _button->interactable = ready;
    _onCooldown = !ready;
}

void AbilityButton::AttackingEnable() { _playerCombatHandler->SetAttacking(true); }

void AbilityButton::AttackingDisable() { _playerCombatHandler->SetAttacking(false); }

}  // namespace flushpoint
