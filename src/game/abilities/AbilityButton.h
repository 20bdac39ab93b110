#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/Type.h"
#include "game/common/PeriodicTimer.h"

namespace flushpoint {

class Button;
class PlayerCombatHandler;
class RouteMovementHandler;

/// A button on a hero's model. It starts the ability's clip and cools down; the clip's events do the rest.
class AbilityButton : public Component {
public:
    static void Describe(Type<AbilityButton>& type);

    bool IsReady() const { return !_onCooldown; }

protected:
    /// Does nothing while the hero is busy or the button is cooling.
    void Press();
    /// Lets the animator out of an ability that a bool started.
    void ResetCast() { _animator->SetBool(_castParameter, false); }

    Ref<Animator> _animator;
    /// The trigger or bool that starts the clip. An ability without a clip leaves it empty.
    std::string _castParameter;
    /// Hidden where the model is only on display.
    Ref<Object> _canvas;

private:
    virtual bool WorksWhileWalking() const { return false; }
    virtual bool DocksCanvas() const { return true; }
    /// The ability's own step in a press, which may still refuse it.
    virtual bool Prepare() { return true; }

    void WhenStarted() override;
    void EachFrame() override;
    bool IsHeroFree() const;
    void SetReady(bool ready);
    void AttackingEnable();
    void AttackingDisable();

    float _cooldown = 0;
    Ref<Button> _button;
    Ref<Animator> _buttonAnimator;
    std::string _paceFloat = "Pace";
    std::string _activeBool = "Active";
    Ref<PlayerCombatHandler> _playerCombatHandler;
    Ref<RouteMovementHandler> _playerMovement;
    PeriodicTimer _cooldownTimer;
    bool _onCooldown = false;
};

}  // namespace flushpoint
