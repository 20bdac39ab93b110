#include "game/open_world/blockposts/BlockpostHandler.h"
#include "game/open_world/car/CarAgentHandler.h"

namespace flushpoint {

/// Swings the car's camera round the car toward the blockpost while the car fights there, and back behind the car
/// afterwards. The car weaves between its fight points and turns as it goes; a camera fixed behind it would swing the
/// boss to the edge of the screen, or off it, and its bar onto the car's own bar.
class CarFightCamera : public Component {
public:
    static void Describe(Type<CarFightCamera>& type) {
        type.Field("_car", &CarFightCamera::_car);
        type.Field("_turnSpeed", &CarFightCamera::_turnSpeed);
        type.Field("_largestSwing", &CarFightCamera::_largestSwing);
        type.Field("_fightLookUp", &CarFightCamera::_fightLookUp);
    }

private:
    void WhenStarted() override {
        _restPosition = Self().LocalPosition();
        _restRotation = Self().LocalRotation();
    }

    void AfterFrame() override {
        // Once the wreck has thrown the camera off, it is no longer the car's to swing.
        if (Self().Parent() != Ref<Object>(_car->Self())) return;
        _swing = MoveToward(_swing, WantedSwing(), _turnSpeed * DeltaTime());
        _lookUp = MoveToward(_lookUp, _car->IsInFightMode() ? _fightLookUp : 0, _turnSpeed * 0.25f * DeltaTime());
        const Quat turn = AngleAxis(_swing, kUp);
        Self().SetLocalPosition(turn * _restPosition);
        Self().SetLocalRotation(turn * _restRotation * Euler(-_lookUp, 0, 0));
    }

    /// Degrees about the car's up axis from straight behind it to behind it facing the post.
    float WantedSwing() const {
        const Ref<BlockpostHandler> post = _car->GetBlockpost();
        if (!_car->IsInFightMode() || !post) return 0;
        const Vec3 toPost = glm::inverse(_car->Self().Rotation()) * (post->Self().Position() - _car->Position());
        if (SquaredLength(Flat(toPost)) < 1) return 0;
        return std::clamp(glm::degrees(std::atan2(toPost.x, toPost.z)), -_largestSwing, _largestSwing);
    }

    Ref<CarAgentHandler> _car;
    /// Degrees a second.
    float _turnSpeed = 60;
    float _largestSwing = 60;
    /// Degrees the view rises in a fight, to keep a tall boss's bar and the numbers over it on the screen.
    float _fightLookUp = 0;
    Vec3 _restPosition{0};
    Quat _restRotation{1, 0, 0, 0};
    float _swing = 0;
    float _lookUp = 0;
};

REGISTER_COMPONENT(CarFightCamera);

}  // namespace flushpoint
