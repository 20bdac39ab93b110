#include "game/common/HurtMarks.h"

#include "engine/effects/Camera.h"
#include "engine/effects/Renderer.h"
#include "engine/ui/Image.h"
#include "game/common/HealthHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(HurtMarks);

void HurtMarks::Describe(Type<HurtMarks>& type) {
    type.Field("_health", &HurtMarks::_health);
    type.Field("_edges", &HurtMarks::_edges);
    type.Field("_seconds", &HurtMarks::_seconds);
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
    const Ref<Camera> camera = Camera::Main(GetWorld());
    const DamageSource& source = _health->LastSource();
    const std::optional<Vec3> cause = source.Where();
    if (!camera || !cause) return;
    const Object* thing = source.object.Get();
    if (thing ? OnScreen(*camera, *thing) : OnScreen(*camera, *cause)) return;
    // Off the screen: the edge on its side, by where it lies from the middle of the view.
    const Vec2 size = GetWorld().GetDisplay().size;
    const Vec3 screen = camera->WorldToScreen(*cause);
    const Vec3 local = glm::inverse(camera->Rotation()) * (*cause - camera->Position());
    Edge edge = Bottom;
    if (screen.z > camera->nearPlane) {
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

bool HurtMarks::OnScreen(const Camera& camera, Vec3 point) const {
    const Vec2 size = GetWorld().GetDisplay().size;
    const Vec3 screen = camera.WorldToScreen(point);
    return screen.z > camera.nearPlane && screen.x >= 0 && screen.y >= 0 && screen.x <= size.x && screen.y <= size.y;
}

bool HurtMarks::OnScreen(const Camera& camera, const Object& thing) const {
    if (OnScreen(camera, thing.Position())) return true;
    // A big thing may stand with its middle off the screen and a shoulder in view: any corner of a shape counts.
    for (const MeshRenderer* shape : thing.GetAllInChildren<MeshRenderer>()) {
        if (!shape->IsLive()) continue;
        const Mat4 box = shape->ShapeMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec4 unit{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f, 1};
            if (OnScreen(camera, Vec3(box * unit))) return true;
        }
    }
    // Its beam is no help: a flash on the one hurt that does not show who sent it.
    return false;
}

}  // namespace flushpoint
