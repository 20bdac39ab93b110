#pragma once

#include "game/level/hero/PlayerBehaviour.h"

namespace flushpoint {

/// A state of the hero. It reaches the hero through a handle, since an enemy's event can keep it alive for longer.
class PlayerState : public StateMachineState {
public:
    explicit PlayerState(PlayerStateMachine& machine) : _player(machine.GetPlayer()), _stateMachine(machine) {}

    void Enter() override {}
    void Update() override {}
    void Exit() override {}

protected:
    template <class State, class... Args>
    void ChangeTo(Args&&... args) {
        if (_player) _stateMachine.ChangeTo<State>(std::forward<Args>(args)...);
    }

    Ref<PlayerBehaviour> _player;

private:
    PlayerStateMachine& _stateMachine;
};

// The two ends. Screens and clips listen to the hero's events themselves, so there is nothing left to do.
class PlayerWinState : public PlayerState {
    using PlayerState::PlayerState;
};

class PlayerDeathState : public PlayerState {
    using PlayerState::PlayerState;
};

}  // namespace flushpoint
