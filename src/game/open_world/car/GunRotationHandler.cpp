#include "engine/physics/Physics.h"
#include "game/common/InputArea.h"
#include "game/common/Targets.h"

namespace flushpoint {

/// Aims the car's turret: a drag turns it, and an auto-aim draws its yaw toward the nearest live enemy in front.
/// The aim pivot holds the aim itself; the model follows it at its own pace, and the root rides on the car's mount.
class GunRotationHandler : public Component {
public:
    static void Describe(Type<GunRotationHandler>& type) {
        type.Field("_inputArea", &GunRotationHandler::_inputArea);
        type.Field("_sensitivity", &GunRotationHandler::_sensitivity);
        type.Field("_gun", &GunRotationHandler::_gun);
        type.Field("_gunVisuals", &GunRotationHandler::_gunVisuals);
        type.Field("_gunLead", &GunRotationHandler::_gunLead);
        type.Field("_maxAllowedX", &GunRotationHandler::_maxAllowedX);
        type.Field("_minAllowedX", &GunRotationHandler::_minAllowedX);
        type.Field("_gunPosition", &GunRotationHandler::_gunPosition);
        type.Field("_rotationSpeed", &GunRotationHandler::_rotationSpeed);
        type.Field("_autoAimAllowedDistance", &GunRotationHandler::_autoAimAllowedDistance);
        type.Field("_autoAimCaster", &GunRotationHandler::_autoAimCaster);
        type.Field("_autoAimLayerMask", &GunRotationHandler::_autoAimLayerMask);
        type.Field("_obstacleLayerMask", &GunRotationHandler::_obstacleLayerMask);
        type.Field("_autoAimSpeed", &GunRotationHandler::_autoAimSpeed);
        type.Field("_autoAimYOffset", &GunRotationHandler::_autoAimYOffset);
        type.Field("_autoAimDetectAngle", &GunRotationHandler::_autoAimDetectAngle);
    }

private:
    void WhenStarted() override {
        _currentYRotation = EulerAngles(_gunPosition->Rotation()).y;
        // Only the moves: the first of them also begins the drag, and counts once.
        _inputArea->OnDragged.Attach(this, &GunRotationHandler::DragHandler);
    }

    /// Adds up the finger's whole way since the last frame, the moves just before it lifts too: at a low frame rate
    /// many moves come within one frame.
    void DragHandler(const PointerEvent& event) { _dragDelta += event.delta; }

    void EachFrame() override {
        _gun->SetPosition(_gunPosition->Position());
        RotateGunToLead();
        HandleRotation();
    }

    void RotateGunToLead() {
        _gunVisuals->SetLocalRotation(
            RotateToward(_gunVisuals->LocalRotation(), _gunLead->LocalRotation(), _rotationSpeed * DeltaTime()));
    }

    void HandleRotation() {
        const Vec3 caster = _autoAimCaster->Position();
        std::vector<Collider*> seen;
        for (Collider* collider : GetPhysics().OverlapSphere(caster, _autoAimAllowedDistance, _autoAimLayerMask)) {
            if (CanSeeEnemy(collider->Position()) && IsAlive(*collider)) seen.push_back(collider);
        }
        const Ref<Collider> target = Nearest(seen, Position(), Tie::First);
        if (target && !EnemyBehindObstacle(target->Self())) {
            const Vec3 way = Normalized(target->Position() - _gunLead->Position());
            const float goal = glm::degrees(std::atan2(way.x, way.z)) + _autoAimYOffset;
            float difference = std::fmod(goal - _currentYRotation, 360.0f);
            if (difference <= -180) difference += 360;
            if (difference > 180) difference -= 360;
            const float step = _autoAimSpeed * DeltaTime();
            const float yaw = std::abs(difference) < step ? goal : _currentYRotation + (difference > 0 ? step : -step);
            SetCurrentRotation(_currentXRotation, yaw);
        }
        // The turret turns as far as the finger went, whatever the frame rate: a drag measured in pixels already
        // spans the frame, so scaling it by the frame time too would make the same stroke turn three times as far at
        // 20 frames a second as at 60.
        const float pitch = std::clamp(_currentXRotation - _sensitivity * _dragDelta.y, _minAllowedX, _maxAllowedX);
        _currentXRotation = pitch;
        SetCurrentRotation(pitch, _currentYRotation + _dragDelta.x * _sensitivity);
        _dragDelta = Vec2(0);
    }

    bool CanSeeEnemy(Vec3 position) const {
        const Vec3 forward = _autoAimCaster->Forward();
        const Vec3 way = position - _autoAimCaster->Position();
        if (SquaredLength(forward) * SquaredLength(way) < 1e-15f) return true;
        return Angle(forward, way) <= _autoAimDetectAngle * 0.5f;
    }

    bool EnemyBehindObstacle(const Object& target) const {
        const Vec3 from = _autoAimCaster->Position();
        const Vec3 way = target.Position() - from;
        return GetPhysics().Raycast(from, Normalized(way), glm::length(way), _obstacleLayerMask).has_value();
    }

    void SetCurrentRotation(float pitch, float yaw) {
        _currentXRotation = std::clamp(pitch, _minAllowedX, _maxAllowedX);
        _currentYRotation = yaw;
        _gunLead->SetLocalRotation(Euler(_currentXRotation, _currentYRotation, 0));
    }

    Ref<InputArea> _inputArea;
    float _sensitivity = 0;
    Ref<Object> _gun;
    Ref<Object> _gunVisuals;
    Ref<Object> _gunLead;
    float _maxAllowedX = 0;
    float _minAllowedX = 0;
    Ref<Object> _gunPosition;
    float _rotationSpeed = 0;
    float _autoAimAllowedDistance = 0;
    Ref<Object> _autoAimCaster;
    LayerMask _autoAimLayerMask;
    LayerMask _obstacleLayerMask;
    float _autoAimSpeed = 0;
    float _autoAimYOffset = 0;
    float _autoAimDetectAngle = 0;
    Vec2 _dragDelta{0};
    float _currentXRotation = 0;
    float _currentYRotation = 0;
};

REGISTER_COMPONENT(GunRotationHandler);

}  // namespace flushpoint
