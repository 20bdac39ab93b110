#include "game/common/HealthBarHandler.h"

#include <algorithm>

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
/// The gap kept between bars, in halves of the view's height, as the camera moves on after they have been placed.
constexpr float kGap = 0.03f;
/// How fast a bar that gave way settles back, in halves of the view's height a second.
constexpr float kSettleSpeed = 1.5f;
/// How low: above the line of hints along the foot of the screen, 48 of the interface's units high at most.
constexpr float kBottomOfView = -1.0f + 2.0f * 48.0f / Canvas::kReferenceSize.y;

struct ViewBox {
    Vec2 min{1e9f};
    Vec2 max{-1e9f};

    /// Closer than the gap to the other box, or on it.
    bool Near(const ViewBox& other, float gap) const {
        return max.x + gap > other.min.x && other.max.x + gap > min.x && max.y + gap > other.min.y &&
               other.max.y + gap > min.y;
    }
};

/// The floating bar's box in the camera's view, from -1 to 1 across; nothing for a bar behind the camera or too close
/// to it to be drawn.
std::optional<ViewBox> ViewBoxOf(const Object& bar, const Camera& camera) {
    const Ref<Rect> rect = bar.Get<Rect>();
    if (!rect) return std::nullopt;
    // A floating bar's canvas faces the camera.
    const Vec2 half = rect->size * 0.5f * Vec2(bar.Scale()) / Canvas::kUnitsPerWorldUnit;
    const Vec3 right = camera.Rotation() * Vec3(1, 0, 0);
    const Vec3 up = camera.Rotation() * kUp;
    ViewBox box;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec4 clip =
            camera.ViewProjection() * Vec4(bar.Position() + right * corner.x * half.x + up * corner.y * half.y, 1);
        if (clip.w < camera.nearPlane) return std::nullopt;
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

// At the end of the frame, once the cameras that follow in the same step and the bodies animated before it have moved:
// placed any earlier, the bar lags a frame behind the picture and the gaps kept between bars close up as the camera
// swings.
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
    // Both moves below start again from the bar's own place each frame.
    Self().SetLocalPosition(Self().LocalPosition() - _nudge);
    const Vec3 own = Self().LocalPosition();
    // Into the view first, so that a bar held at the top gives way from where it shows.
    KeepInView(halfViewHeight);
    const std::vector<const HealthBarHandler*> ahead = Ahead();
    if (!_keepClear) _gaveWay = GiveWay(ahead, halfViewHeight);
    // A bar moves up out of the way at once, but comes back down at a glide, so a bar that is freed and caught again
    // within a few frames, or shaken with the camera, barely stirs; unless the glide would leave it over the top of
    // the screen or on another bar: then straight to where it is free.
    const float settle = kSettleSpeed * DeltaTime() * halfViewHeight;
    if (const Vec3 step = Self().LocalPosition() - own - _nudge; step.y < 0 && glm::length(step) > settle) {
        const Vec3 free = Self().LocalPosition();
        Self().SetLocalPosition(own + _nudge + step * (settle / glm::length(step)));
        if (!CanGlide(ahead)) Self().SetLocalPosition(free);
    }
    _nudge = Self().LocalPosition() - own;
}

// Not among the bar's own rules either: a tall hero close to the narrowed fight camera would have its bar over the
// top of the screen, so a bar comes down just far enough to show whole; and a monster at the foot of the screen would
// have its bar over the line of hints there, so a bar rises just clear of that line.
void HealthBarHandler::KeepInView(float halfViewHeight) {
    const std::optional<ViewBox> mine = ViewBoxOf(Self(), *_camera);
    if (!mine) return;
    const Vec3 up = _camera->Rotation() * kUp;
    if (mine->max.y > kTopOfView) {
        Self().SetPosition(Position() - up * ((mine->max.y - kTopOfView) * halfViewHeight));
    } else if (mine->min.y < kBottomOfView) {
        Self().SetPosition(Position() + up * ((kBottomOfView - mine->min.y) * halfViewHeight));
    }
}

// The older bars are placed first in every frame, so each bar gives way to where they already stand.
std::vector<const HealthBarHandler*> HealthBarHandler::Ahead() const {
    std::vector<const HealthBarHandler*> ahead;
    for (const HealthBarHandler* other : GetWorld().FindAll<HealthBarHandler>()) {
        if (other == this || other->_use2D || !other->_scale) continue;
        if (other->_keepClear || (other->Serial() < Serial() && !other->_healthHandler->IsDead())) {
            ahead.push_back(other);
        }
    }
    return ahead;
}

bool HealthBarHandler::CanGlide(const std::vector<const HealthBarHandler*>& ahead) const {
    const std::optional<ViewBox> mine = ViewBoxOf(Self(), *_camera);
    if (!mine || mine->max.y > kTopOfView) return false;
    return std::ranges::none_of(ahead, [&](const HealthBarHandler* other) {
        const std::optional<ViewBox> theirs = ViewBoxOf(other->Self(), *_camera);
        return theirs && mine->Near(*theirs, kGap);
    });
}

// Not among the bar's own rules: in a melee the camera looks past the hero at the enemy, and with heroes and enemies
// of every height no placement over the heads keeps the two bars apart; and a crowd of monsters stands bar on bar. So
// a bar that would lie on the hero's, or on an older living monster's, rises on the screen just clear of it, and
// settles back over its head once it is free. Which bar gives way to which never changes while both live, so two bars
// side by side never swap places and hop from frame to frame.
bool HealthBarHandler::GiveWay(const std::vector<const HealthBarHandler*>& ahead, float halfViewHeight) {
    // Rising clear of one bar can bring it onto another, so it looks again until it is clear of them all.
    bool met = false;
    bool downward = false;
    for (std::size_t pass = 0; pass <= ahead.size(); ++pass) {
        bool moved = false;
        for (const HealthBarHandler* other : ahead) {
            const std::optional<ViewBox> mine = ViewBoxOf(Self(), *_camera);
            const std::optional<ViewBox> theirs = ViewBoxOf(other->Self(), *_camera);
            // A little gap all round. A bar that gave way in the last frame goes on giving way until its own place is
            // well clear, so that a pair of bars at the edge of meeting does not hop up and down.
            const float gap = _gaveWay ? 3 * kGap : kGap;
            if (!mine || !theirs || !mine->Near(*theirs, gap)) continue;
            met = true;
            // A view unit is half the view's height at the bar's distance. Up, unless that would leave the screen;
            // once a bar has gone down below a stack that reaches the top, it only goes further down, so that it
            // never ends between two bars of the stack. Never nearer than the little gap.
            const float rise = std::max(theirs->max.y - mine->min.y + kGap, 0.0f);
            downward = downward || mine->max.y + rise > kTopOfView;
            const float shift = downward ? std::min(theirs->min.y - mine->max.y - kGap, 0.0f) : rise;
            if (shift == 0) continue;
            Self().SetPosition(Position() + _camera->Rotation() * kUp * (shift * halfViewHeight));
            moved = true;
        }
        if (!moved) break;
    }
    return met;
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
