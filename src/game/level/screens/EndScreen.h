#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class Animator;

/// What the win and death screens share: leaving, behind a transition, for another scene.
class EndScreen : public Component {
public:
    static void Describe(Type<EndScreen>& type);

    virtual void MainMenu() { Leave(_mainMenuIndex); }

protected:
    /// The open world's screens use its own transition.
    virtual Routine ShowTransition();
    void PlayOut();
    Routine Leave(int buildIndex);

    int _mainMenuIndex = 0;

private:
    Ref<Animator> _animator;
    std::string _outTrigger = "Out";
};

}  // namespace flushpoint
