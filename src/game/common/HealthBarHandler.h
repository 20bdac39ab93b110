#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class Animator;
class Camera;
class DamageTextInstantiator;
class Floating;
class HealthHandler;
class Label;

/// A bar and a number that follow a health, over a character's head or flat on the screen.
class HealthBarHandler : public Component {
public:
    static void Describe(Type<HealthBarHandler>& type);

private:
    void WhenStarted() override;
    void AfterFrame() override;
    void DamageHandler(int damage);
    void Refresh();

    /// The fill, which is scaled along x.
    Ref<Object> _helthBar;
    Ref<HealthHandler> _healthHandler;
    Ref<Label> _text;
    /// Keeps the same size on screen at any distance and zoom.
    bool _scale = false;
    float _scaleFactor = 0;
    Ref<DamageTextInstantiator> _damageTextInstantiator;
    bool _use2D = false;
    std::string _outTrigger = "Out";
    std::string _reviveTrigger = "Revive";
    Ref<Camera> _camera;
    Ref<Animator> _animator;
    /// Where the bar floats, if it does, it gives way to every other once its owner is dead.
    Ref<Floating> _floating;
};

}  // namespace flushpoint
