/*
 * Builds each new state with the machine itself as first argument, which is how a state finds its
 * hero.
 */
#pragma once

#include "game/common/StateMachine.h"

namespace flushpoint {

class PlayerBehaviour;

class PlayerStateMachine : public StateMachine {
public:
    explicit PlayerStateMachine(PlayerBehaviour& player) : _player(player) {}

    PlayerBehaviour& GetPlayer() const { return _player; }

    template <class State, class... Args>
    void ChangeTo(Args&&... args) {
        ChangeState(std::make_shared<State>(*this, std::forward<Args>(args)...));
    }

private:
    // Held by reference, so the hero must outlive the machine.
    PlayerBehaviour& _player;
};

}  // namespace flushpoint
