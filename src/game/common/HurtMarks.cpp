#include "game/common/HurtMarks.h"

#include "engine/effects/Camera.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/Renderer.h"
#include "engine/ui/Image.h"
#include "game/common/HealthHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(HurtMarks);

namespace {

/// A hurt that goes on frame after frame looks for its cause this often.
constexpr double kLookGap = 0.2;

bool IsMarked(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent().Get()) {
        if (above->Tag() == "Danger") return true;
    }
    return false;
}

bool IsWithin(const Object& object, const Object& owner) {
    for (const Object* above = &object; above; above = above->Parent().Get()) {
        if (above == &owner) return true;
    }
    return false;
}

}  // namespace

void HurtMarks::Describe(Type<HurtMarks>& type) {
    type.Field("_health", &HurtMarks::_health);
    type.Field("_edges", &HurtMarks::_edges);
    type.Field("_seconds", &HurtMarks::_seconds);
    type.Field("_reach", &HurtMarks::_reach);
}

bool HurtMarks::Shows(Edge edge) const { return static_cast<std::size_t>(edge) < _left.size() && _left[edge] > 0; }

void HurtMarks::WhenStarted() {
    _left.assign(_edges.size(), 0);
    for (const Ref<Image>& edge : _edges) {
        _alphas.push_back(edge->color.alpha);
        edge->SetEnabled(false);
    }
    Listen(_health->OnDamage, [this](int) { Hurt(); });
    Listen(_health->OnDeath, [this] { Hurt(); });
}

void HurtMarks::EachFrame() {
    for (std::size_t index = 0; index < _edges.size(); ++index) {
        float& left = _left[index];
        if (left <= 0) continue;
        left = std::max(0.0f, left - DeltaTime());
        _edges[index]->SetEnabled(left > 0);
        _edges[index]->color.alpha = _alphas[index] * std::min(1.0f, left / (_seconds * 0.5f));
    }
}

void HurtMarks::Hurt() {
    const double now = GetWorld().GetTime().game;
    if (now < _nextLook) return;
    _nextLook = now + kLookGap;
    const Ref<Camera> camera = Camera::Main(GetWorld());
    const std::optional<Vec3> cause = Cause();
    if (!camera || !cause) return;
    const Vec2 size = GetWorld().GetDisplay().size;
    const Vec3 screen = camera->WorldToScreen(*cause);
    const bool inFront = screen.z > camera->nearPlane;
    if (inFront && screen.x >= 0 && screen.y >= 0 && screen.x <= size.x && screen.y <= size.y) return;
    // Off the screen: the edge on its side, by where it lies from the middle of the view.
    const Vec3 local = glm::inverse(camera->Rotation()) * (*cause - camera->Position());
    Edge edge = Bottom;
    if (inFront) {
        const Vec2 away = (Vec2(screen) - size * 0.5f) / size;
        if (std::abs(away.x) >= std::abs(away.y)) {
            edge = away.x < 0 ? Left : Right;
        } else {
            edge = away.y < 0 ? Bottom : Top;
        }
    } else if (std::abs(local.x) > -local.z) {
        // Behind, but more to one side than behind.
        edge = local.x < 0 ? Left : Right;
    }
    if (static_cast<std::size_t>(edge) >= _edges.size()) return;
    _left[edge] = _seconds;
    _edges[edge]->SetEnabled(true);
    _edges[edge]->color.alpha = _alphas[edge];
}

std::optional<Vec3> HurtMarks::Cause() const {
    const Object& victim = _health->Self();
    const Vec3 here = victim.Position();
    std::optional<Vec3> nearest;
    float best = _reach;
    const auto consider = [&](Vec3 point) {
        const float distance = Distance(point, here);
        if (distance >= best) return;
        best = distance;
        nearest = point;
    };
    for (const HealthHandler* other : GetWorld().FindAll<HealthHandler>()) {
        if (other == _health.Get() || other->IsDead() || IsWithin(other->Self(), victim)) continue;
        if (IsWithin(victim, other->Self())) continue;
        consider(other->Position());
    }
    for (const MeshRenderer* shape : GetWorld().FindAll<MeshRenderer>()) {
        if (!IsMarked(shape->Self()) || IsWithin(shape->Self(), victim)) continue;
        consider(Vec3(shape->ShapeMatrix()[3]));
    }
    // A beam hurts where it passes.
    for (const LineRenderer* line : GetWorld().FindAll<LineRenderer>()) {
        if (!line->IsEnabled() || !IsMarked(line->Self())) continue;
        for (std::size_t index = 1; index < line->points.size(); ++index) {
            const auto place = [line](Vec3 point) { return line->local ? line->Self().TransformPoint(point) : point; };
            const Vec3 from = place(line->points[index - 1]), to = place(line->points[index]);
            const Vec3 along = to - from;
            const float length = glm::dot(along, along);
            consider(from + along * (length > 0 ? Clamp01(glm::dot(here - from, along) / length) : 0));
        }
    }
    return nearest;
}

}  // namespace flushpoint
