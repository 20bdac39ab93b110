#include "game/common/HealthBarHandler.h"

#include "engine/animation/Animator.h"
#include "engine/effects/Camera.h"
#include "engine/ui/Floating.h"
#include "game/common/DamageTextInstantiator.h"
#include "game/common/HealthHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(HealthBarHandler);

void HealthBarHandler::Describe(Type<HealthBarHandler>& type) {
    type.Field("_helthBar", &HealthBarHandler::_helthBar);
    type.Field("_healthHandler", &HealthBarHandler::_healthHandler);
    type.Field("_text", &HealthBarHandler::_text);
    type.Field("_scale", &HealthBarHandler::_scale);
    type.Field("_scaleFactor", &HealthBarHandler::_scaleFactor);
    type.Field("_damageTextInstantiator", &HealthBarHandler::_damageTextInstantiator).Optional();
    type.Field("_use2D", &HealthBarHandler::_use2D);
    const auto own = [](const HealthBarHandler& bar) { return bar.Self().Get<Animator>(); };
    type.Parameter("_outTrigger", &HealthBarHandler::_outTrigger, own);
    type.Parameter("_reviveTrigger", &HealthBarHandler::_reviveTrigger, own);
}

void HealthBarHandler::WhenStarted() {
    _animator = Self().Get<Animator>();
    _floating = Self().Get<Floating>();
    _camera = Camera::Main(GetWorld());
    _text->SetNumber(_healthHandler->GetMaxHealth());
    Listen(_healthHandler->OnDamage, &HealthBarHandler::DamageHandler);
    Listen(_healthHandler->OnHealthChanged, &HealthBarHandler::Refresh);
    // A kill comes without a hit, and a wreck must not go on showing its last health.
    ListenOnce(_healthHandler->OnDeath, [this] {
        Refresh();
        _animator->SetTrigger(_outTrigger);
        if (_floating) _floating->SetLeaving(true);
    });
    Listen(_healthHandler->OnRevive, [this] {
        _animator->SetTrigger(_reviveTrigger);
        if (_floating) _floating->SetLeaving(false);
    });
}

// At the end of the frame, once the cameras that follow in the same step and the bodies animated before it have moved;
// where it then shows on the screen is the interface's to say (`PlaceFloating`).
void HealthBarHandler::AfterFrame() {
    if (_use2D) return;
    if (_camera) {
        Self().SetRotation(_camera->Rotation());
    } else {
        _camera = Camera::Main(GetWorld());
    }
    if (!_scale || !_camera) return;
    const float halfViewHeight =
        Distance(Position(), _camera->Position()) * std::tan(glm::radians(_camera->fieldOfView / 2));
    Self().SetLocalScale(Vec3(halfViewHeight * _scaleFactor));
}

void HealthBarHandler::DamageHandler(int damage) {
    if (_damageTextInstantiator) _damageTextInstantiator->SpawnParticle(damage);
    Refresh();
}

void HealthBarHandler::Refresh() {
    const int health = _healthHandler->GetHealth();
    const int maximum = _healthHandler->GetMaxHealth();
    Vec3 scale = _helthBar->LocalScale();
    scale.x = maximum > 0 ? static_cast<float>(health) / static_cast<float>(maximum) : 0;
    _helthBar->SetLocalScale(scale);
    _text->SetNumber(health);
}

}  // namespace flushpoint
