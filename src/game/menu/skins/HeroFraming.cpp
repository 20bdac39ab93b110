#include "engine/effects/Camera.h"
#include "engine/effects/Renderer.h"

namespace flushpoint {

/// Steps the menu's camera back from where the scene put it as far as the hero on display needs for its head to stay
/// below the top of the screen that the menu keeps for its panels. A tall hero is seen whole, a short one as close
/// as the scene placed it. The share of the height is the same on every shape of window, as the view's height is.
class HeroFraming : public Component {
public:
    static void Describe(Type<HeroFraming>& type) {
        type.Field("_subject", &HeroFraming::_subject);
        type.Field("_camera", &HeroFraming::_camera);
        type.Field("_clearTop", &HeroFraming::_clearTop).Between(0, 0.9f);
    }

private:
    void WhenStarted() override { _home = Self().Position(); }

    void EachFrame() override {
        // A new hero on display is framed afresh; the same one only ever pushes the camera back, so that its idle
        // sway does not make the view breathe.
        const Ref<Object> shown = _subject->ChildCount() > 0 ? Ref<Object>(_subject->Child(0)) : Ref<Object>();
        if (shown != _shown) _stepBack = 0;
        _shown = shown;
        _stepBack = std::max(_stepBack, StepBackFor(*_subject));
        Self().SetPosition(_home - Self().Forward() * _stepBack);
    }

    /// How far behind its home the camera must stand for every shape of the object to show below the kept top.
    float StepBackFor(const Object& subject) const {
        const float highest = (1 - 2 * _clearTop) * std::tan(glm::radians(_camera->fieldOfView / 2));
        const Vec3 forward = Self().Forward(), up = Self().Up();
        float needed = 0;
        for (const MeshRenderer* shape : subject.GetAllInChildren<MeshRenderer>()) {
            if (!shape->Self().IsActive() || !shape->IsEnabled()) continue;
            const Mat4 matrix = shape->ShapeMatrix();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 local{(corner & 1) - 0.5f, ((corner >> 1) & 1) - 0.5f, ((corner >> 2) & 1) - 0.5f};
                const Vec3 away = Vec3(matrix * Vec4(local, 1)) - _home;
                const float rise = glm::dot(away, up);
                if (rise > 0) needed = std::max(needed, rise / highest - glm::dot(away, forward));
            }
        }
        return needed;
    }

    Ref<Object> _subject;
    Ref<Camera> _camera;
    /// The share of the screen's height, from the top, that the hero is kept out of.
    float _clearTop = 0.2f;
    Vec3 _home{0};
    Ref<Object> _shown;
    float _stepBack = 0;
};

REGISTER_COMPONENT(HeroFraming);

}  // namespace flushpoint
