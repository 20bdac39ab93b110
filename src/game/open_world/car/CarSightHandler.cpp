#include "engine/effects/Camera.h"
#include "engine/effects/Gizmos.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"

namespace flushpoint {

/// Puts the sight marker on the screen where the aim meets the world. The marker hangs from the lower left corner of
/// a canvas that counts in real pixels, so it stays on target at any window size.
class CarSightHandler : public Component {
public:
    static void Describe(Type<CarSightHandler>& type) {
        type.Field("_sight", &CarSightHandler::_sight);
        type.Field("_gunLead", &CarSightHandler::_gunLead);
        type.Field("_castDistance", &CarSightHandler::_castDistance);
        type.Field("_castLayer", &CarSightHandler::_castLayer);
        type.Field("_gizmosRadius", &CarSightHandler::_gizmosRadius);
    }

private:
    void WhenStarted() override { _mainCamera = Camera::Main(GetWorld()); }

    void EachFrame() override {
        const Vec3 from = _gunLead->Position();
        const Vec3 way = _gunLead->Forward();
        const std::vector<RayHit> hits = GetPhysics().RaycastAll(from, way, _castDistance, _castLayer);
        _hiPoint = hits.empty() ? from + way * _castDistance : hits.front().point;
        if (!_mainCamera) _mainCamera = Camera::Main(GetWorld());
        const Ref<Rect> box = _sight->Get<Rect>();
        const Vec2 pixel = OnScreen(_mainCamera->WorldToScreen(_hiPoint), GetWorld().GetDisplay().size,
                                    box ? box->size / 2.0f : Vec2(0));
        _sight->SetLocalPosition(Vec3(pixel.x, pixel.y, 0));
    }

    /// Where the aim leaves the view, or points behind the camera, the marker waits whole at the edge of the screen
    /// on the aim's side instead of vanishing off it, so that the player always sees which way to drag it back.
    static Vec2 OnScreen(Vec3 pixel, Vec2 screen, Vec2 inset) {
        const Vec2 middle = screen * 0.5f;
        const Vec2 reach = glm::max(middle - inset, Vec2(1));
        Vec2 offset = Vec2(pixel) - middle;
        // Behind the camera the projection comes out mirrored.
        if (pixel.z <= 0) offset = -offset * 1e4f;
        const float share = std::max(std::abs(offset.x) / reach.x, std::abs(offset.y) / reach.y);
        return middle + (share > 1 ? offset / share : offset);
    }

    void DrawGizmos(Gizmos& gizmos) const override { gizmos.WireSphere(_hiPoint, _gizmosRadius, {.rgb = {0, 1, 1}}); }

    Ref<Object> _sight;
    Ref<Object> _gunLead;
    float _castDistance = 0;
    LayerMask _castLayer;
    float _gizmosRadius = 0;
    Ref<Camera> _mainCamera;
    Vec3 _hiPoint{0};
};

REGISTER_COMPONENT(CarSightHandler);

}  // namespace flushpoint
