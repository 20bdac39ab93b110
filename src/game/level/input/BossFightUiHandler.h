#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class BossTimerHandler;
class Joystick;
class Label;
class PlayerBossCombatHandler;

/// The arena's overlay: the joystick, and the countdown of a boss that has one.
class BossFightUiHandler : public Component {
public:
    static void Describe(Type<BossFightUiHandler>& type);

    void Intialize(Ref<PlayerBossCombatHandler> combatHandler) { _combatHandler = combatHandler; }
    Vec2 GetJoystickDirection() const;

private:
    void WhenStarted() override;
    void EachFrame() override;

    Ref<Joystick> _joystick;
    Ref<Label> _text;
    Ref<PlayerBossCombatHandler> _combatHandler;
    Ref<BossTimerHandler> _timer;
};

}  // namespace flushpoint
