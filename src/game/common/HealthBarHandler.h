#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class Animator;
class Camera;
class DamageTextInstantiator;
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
    /// Moves the bar clear of the bars it gives way to; whether it met any.
    bool GiveWay(const std::vector<const HealthBarHandler*>& ahead, float halfViewHeight);
    /// The floating bars this one gives way to, found once a frame for both moves.
    std::vector<const HealthBarHandler*> Ahead() const;
    /// The bar shows whole and clear of the bars it gives way to.
    bool CanGlide(const std::vector<const HealthBarHandler*>& ahead) const;
    void KeepInView(float halfViewHeight);

    /// The fill, which is scaled along x.
    Ref<Object> _helthBar;
    Ref<HealthHandler> _healthHandler;
    Ref<Label> _text;
    /// Keeps the same size on screen at any distance and zoom.
    bool _scale = false;
    float _scaleFactor = 0;
    Ref<DamageTextInstantiator> _damageTextInstantiator;
    bool _use2D = false;
    /// Other floating bars move out of this one's way on the screen: the hero's.
    bool _keepClear = false;
    /// How far the two moves took the bar from its own place this frame.
    Vec3 _nudge{0};
    /// It moved out of another bar's way in the last frame.
    bool _gaveWay = false;
    std::string _outTrigger = "Out";
    std::string _reviveTrigger = "Revive";
    Ref<Camera> _camera;
    Ref<Animator> _animator;
};

}  // namespace flushpoint
