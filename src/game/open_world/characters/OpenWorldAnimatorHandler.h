/*
 * Declares the base that turns a character's events and movement into animator parameters; a
 * subclass extends WhenStarted and EachFrame and calls these versions from its own.
 */
#pragma once

#include <string>

#include "engine/animation/Animator.h"

namespace flushpoint {

class OpenWorldAI;
class OpenWorldFightHandler;
class OpenWorldMovementHandler;

/// Tells an open-world character's animator what the character is doing.
class OpenWorldAnimatorHandler : public Component {
public:
    static void Describe(Type<OpenWorldAnimatorHandler>& type);

protected:
    void WhenStarted() override;
    void EachFrame() override;
    virtual void DeathHandler();
    virtual void AttackHandler();

    // Open to subclasses, which write further parameters to the same animator.
    Ref<OpenWorldAI> _ai;
    Ref<Animator> _animator;

private:
    std::string _attackTrigger;
    std::string _movementBool;
    std::string _deathTrigger;
    std::string _randomFloat;
    Ref<OpenWorldFightHandler> _fightHandler;
    Ref<OpenWorldMovementHandler> _movementHandler;
};

}  // namespace flushpoint
