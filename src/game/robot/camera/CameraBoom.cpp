/*
 * The boom's direction and full length come from the camera's local position at start, so that
 * placement is the longest the arm can get. After each frame a ray from the parent finds how much
 * room there is, and the camera is set at that length along the same direction.
 */
#include "engine/physics/Physics.h"

namespace flushpoint {

/// Draws the camera in toward its parent whenever a wall or the ground would come between them.
class CameraBoom : public Component {
public:
    static void Describe(Type<CameraBoom>& type) {
        type.Field("_blockedBy", &CameraBoom::_blockedBy);
        type.Field("_clearance", &CameraBoom::_clearance);
        type.Field("_returnSpeed", &CameraBoom::_returnSpeed);
    }

private:
    void WhenStarted() override {
        _direction = Normalized(Self().LocalPosition());
        _length = _fullLength = glm::length(Self().LocalPosition());
    }

    void AfterFrame() override {
        const Object& pivot = *Self().Parent();
        // The ray reaches past the full length by the clearance, so a wall just behind the camera
        // counts too: with a length of 5 and a clearance of 0.5, a hit at 5.2 leaves 4.7.
        const std::optional<RayHit> wall =
            GetPhysics().Raycast(pivot.Position(), pivot.Rotation() * _direction, _fullLength + _clearance, _blockedBy);
        const float room = wall ? std::max(0.0f, wall->distance - _clearance) : _fullLength;
        // Shortening takes effect at once, while growth is limited: at a return speed of 2, a
        // frame of 0.02 seconds adds at most 0.04.
        _length = std::min(room, _length + _returnSpeed * DeltaTime());
        Self().SetLocalPosition(_direction * _length);
    }

    LayerMask _blockedBy;
    float _clearance = 0;
    float _returnSpeed = 0;

    Vec3 _direction{0};
    float _fullLength = 0;
    float _length = 0;
};

REGISTER_COMPONENT(CameraBoom);

}  // namespace flushpoint
