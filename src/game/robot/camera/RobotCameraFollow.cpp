/*
 * Each frame closes a share of the gap to the target, ten times the frame's length, so a frame of
 * 0.02 seconds covers a fifth of it and the rig slows as it draws near.
 */
#include "engine/content/Type.h"

namespace flushpoint {

/// Trails the camera's rig after the robot.
class RobotCameraFollow : public Component {
public:
    static void Describe(Type<RobotCameraFollow>& type) { type.Field("target", &RobotCameraFollow::target); }

private:
    static constexpr int kFrameRate = 60;
    static constexpr float kStiffness = 10;

    void WhenStarted() override { GetWorld().GetDisplay().targetFrameRate = kFrameRate; }
    void EachFrame() override { Self().SetPosition(Lerp(Position(), target->Position(), DeltaTime() * kStiffness)); }

    Ref<Object> target;
};

REGISTER_COMPONENT(RobotCameraFollow);

}  // namespace flushpoint
