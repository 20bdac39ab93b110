#include "engine/effects/Camera.h"
#include "engine/effects/Gizmos.h"
#include "engine/physics/Physics.h"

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
        const Vec3 pixel = _mainCamera->WorldToScreen(_hiPoint);
        _sight->SetLocalPosition(Vec3(pixel.x, pixel.y, 0));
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
