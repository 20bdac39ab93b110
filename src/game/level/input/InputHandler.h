#pragma once

#include "engine/content/Type.h"
#include "game/common/FightOutcome.h"

namespace flushpoint {

class BossFightUiHandler;
class Button;
class CanvasGroup;
class DefendButton;
class Image;
class PlayerBossCombatHandler;

/// An ability whose charge the controls show.
class LightGaugeSource : public Component {
public:
    /// What is left, from 0 to 1.
    virtual float GetLightTime() const = 0;
};

/// A level's controls: the two buttons, the abilities' buttons that dock beside them, and the arena's overlay.
class InputHandler : public Component, public StandsDown {
public:
    static void Describe(Type<InputHandler>& type);

    bool IsDefendButtonDown() const;
    /// Zero outside the arena.
    Vec2 GetJoystickDirection() const;

    void SpawnBossFightUI();
    void UnspawnBosFightUI();
    /// Once the fight is decided only its end screen is left to press, whoever asks for the buttons back.
    void MainUIActive(bool active);
    /// Docks a canvas beneath the main buttons, so that it hides with them.
    void AddUI(Object& canvas);
    void SetTvMan(LightGaugeSource& light) { _tvManLightCombatHandler = light; }

    Event<> OnFightButtonPressed;

private:
    void WhenStarted() override;
    void EachFrame() override;
    void StandDown() override;

    Ref<Button> _fightButton;
    Ref<DefendButton> _defendButton;
    Ref<CanvasGroup> _mainUI;
    Prefab<BossFightUiHandler> _bossFightUIPrefab;
    Ref<PlayerBossCombatHandler> _combatHandler;
    Ref<Image> _tvManTimer;
    Ref<LightGaugeSource> _tvManLightCombatHandler;
    Ref<BossFightUiHandler> _bossFightUI;
    bool _fightOver = false;
};

}  // namespace flushpoint
