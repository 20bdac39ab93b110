#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class Animator;

/// Plays a pop-up's exit clip, whose last event removes it.
class CanvasHider : public Component {
public:
    static void Describe(Type<CanvasHider>& type);

    void SetOut();
    void Destroy() { Self().Destroy(); }

private:
    Ref<Animator> _animator;
    std::string _outKey;
};

}  // namespace flushpoint
