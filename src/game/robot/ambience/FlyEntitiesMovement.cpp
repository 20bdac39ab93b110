#include "engine/physics/Collider.h"

namespace flushpoint {

namespace {

const TagName& kTurnBackTag = CodeTag("Box");

}  // namespace

/// Carries a flyer across the sky toward its own left, and back to its start when it meets a volume with the turn-back
/// tag.
class FlyEntitiesMovement : public Component {
public:
    static void Describe(Type<FlyEntitiesMovement>& type) {
        type.Field("_objectToRotate", &FlyEntitiesMovement::_objectToRotate).Optional();
        type.Field("_minSpeed", &FlyEntitiesMovement::_minSpeed);
        type.Field("_maxSpeed", &FlyEntitiesMovement::_maxSpeed);
    }

private:
    static constexpr float kSpinPerFrame = 5;

    void WhenStarted() override {
        _startPos = Position();
        DrawSpeed();
    }

    void EachFrame() override {
        if (_objectToRotate) {
            _objectToRotate->SetLocalRotation(
                glm::normalize(_objectToRotate->LocalRotation() * AngleAxis(kSpinPerFrame, kUp)));
        }
        Self().SetPosition(Position() - Self().Right() * _speed);
    }

    void WhenTriggerEntered(Collider& other) override {
        if (other.Self().Tag() != kTurnBackTag) return;
        Self().SetPosition(_startPos);
        DrawSpeed();
    }

    void DrawSpeed() { _speed = GetRandom().Range(_minSpeed, _maxSpeed); }

    Ref<Object> _objectToRotate;
    // Distances a frame, not a second.
    float _minSpeed = 0;
    float _maxSpeed = 0;
    float _speed = 0;
    Vec3 _startPos{0};
};

REGISTER_COMPONENT(FlyEntitiesMovement);

}  // namespace flushpoint
