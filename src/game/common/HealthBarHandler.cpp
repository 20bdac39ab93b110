#include "game/common/HealthBarHandler.h"

#include "engine/animation/Animator.h"
#include "engine/effects/Camera.h"
#include "engine/ui/Canvas.h"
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
    type.Field("_keepClear", &HealthBarHandler::_keepClear);
    const auto own = [](const HealthBarHandler& bar) { return bar.Self().Get<Animator>(); };
    type.Parameter("_outTrigger", &HealthBarHandler::_outTrigger, own);
    type.Parameter("_reviveTrigger", &HealthBarHandler::_reviveTrigger, own);
}

namespace {

/// How high a floating bar may reach in the view, which runs from -1 to 1.
constexpr float kTopOfView = 0.97f;

struct ViewBox {
    Vec2 min{1e9f};
    Vec2 max{-1e9f};
};

/// The floating bar's box in the camera's view, from -1 to 1 across; nothing for a bar behind the camera.
std::optional<ViewBox> ViewBoxOf(const Object& bar, const Camera& camera) {
    const Ref<Rect> rect = bar.Get<Rect>();
    if (!rect) return std::nullopt;
    // A floating canvas counts a hundred units to a metre of its object's scale, and faces the camera.
    const Vec2 half = rect->size * 0.5f * Vec2(bar.Scale()) / 100.0f;
    const Vec3 right = camera.Rotation() * Vec3(1, 0, 0);
    const Vec3 up = camera.Rotation() * kUp;
    ViewBox box;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec4 clip =
            camera.ViewProjection() * Vec4(bar.Position() + right * corner.x * half.x + up * corner.y * half.y, 1);
        if (clip.w <= 0) return std::nullopt;
        box.min = glm::min(box.min, Vec2(clip) / clip.w);
        box.max = glm::max(box.max, Vec2(clip) / clip.w);
    }
    return box;
}

}  // namespace

void HealthBarHandler::WhenStarted() {
    _animator = Self().Get<Animator>();
    _camera = Camera::Main(GetWorld());
    _text->SetNumber(_healthHandler->GetMaxHealth());
    Listen(_healthHandler->OnDamage, &HealthBarHandler::DamageHandler);
    Listen(_healthHandler->OnHealthChanged, &HealthBarHandler::Refresh);
    // A kill comes without a hit, and a wreck must not go on showing its last health.
    ListenOnce(_healthHandler->OnDeath, [this] {
        Refresh();
        _animator->SetTrigger(_outTrigger);
    });
    Listen(_healthHandler->OnRevive, [this] { _animator->SetTrigger(_reviveTrigger); });
}

void HealthBarHandler::EachFrame() {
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
    // Both moves below start again from the bar's own place each frame.
    Self().SetLocalPosition(Self().LocalPosition() - _nudge);
    const Vec3 own = Self().LocalPosition();
    if (!_keepClear) GiveWay(halfViewHeight);
    KeepInView(halfViewHeight);
    _nudge = Self().LocalPosition() - own;
}

// Not among the bar's own rules either: a tall hero close to the narrowed fight camera would have its bar over the
// top of the screen, so a bar comes down just far enough to show whole.
void HealthBarHandler::KeepInView(float halfViewHeight) {
    const std::optional<ViewBox> mine = ViewBoxOf(Self(), *_camera);
    if (mine && mine->max.y > kTopOfView) {
        Self().SetPosition(Position() - _camera->Rotation() * kUp * ((mine->max.y - kTopOfView) * halfViewHeight));
    }
}

// Not among the bar's own rules: in a melee the camera looks past the hero at the enemy, and with heroes and enemies
// of every height no placement over the heads keeps the two bars apart. So a bar that would lie on the hero's rises
// on the screen just clear of it, and settles back over its head as soon as it is free.
void HealthBarHandler::GiveWay(float halfViewHeight) {
    for (const HealthBarHandler* other : GetWorld().FindAll<HealthBarHandler>()) {
        if (!other->_keepClear || other == this) continue;
        const std::optional<ViewBox> mine = ViewBoxOf(Self(), *_camera);
        const std::optional<ViewBox> theirs = ViewBoxOf(other->Self(), *_camera);
        // A little gap all round, as the camera moves on after the bars have been placed.
        constexpr float kGap = 0.03f;
        if (!mine || !theirs || mine->max.x + kGap <= theirs->min.x || theirs->max.x + kGap <= mine->min.x ||
            mine->max.y + kGap <= theirs->min.y || theirs->max.y + kGap <= mine->min.y) {
            continue;
        }
        // A view unit is half the view's height at the bar's distance. Up, unless that would leave the screen.
        const float rise = theirs->max.y - mine->min.y + kGap;
        const float shift = mine->max.y + rise <= kTopOfView ? rise : theirs->min.y - mine->max.y - kGap;
        Self().SetPosition(Position() + _camera->Rotation() * kUp * (shift * halfViewHeight));
    }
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
