/*
 * The pointer callbacks choose the finger that steers, and AfterFrame follows it, adding its
 * movement to a pitch and a yaw that turn the camera's pivot at once. The robot takes the yaw
 * alone and reaches it at its own speed, even after the finger has lifted. The flags in
 * touchRightSide say which fingers may steer, and their number sets which finger ids are accepted.
 * Apart from this, the end of each attack period shakes the camera briefly.
 */
#include <algorithm>
#include <vector>

#include "engine/effects/Camera.h"
#include "engine/input/Input.h"
#include "game/robot/combat/RobotCombatHandler.h"

namespace flushpoint {

/// A finger dragged from the right half of the screen turns the view, and the robot turns after it.
class RobotCameraHandler : public Component {
public:
    static void Describe(Type<RobotCameraHandler>& type) {
        type.Field("target", &RobotCameraHandler::target);
        type.Field("robot", &RobotCameraHandler::robot);
        type.Field("rotationSpeed", &RobotCameraHandler::rotationSpeed);
        type.Field("minYAngle", &RobotCameraHandler::minYAngle);
        type.Field("maxYAngle", &RobotCameraHandler::maxYAngle);
        type.Field("robotRotationSpeed", &RobotCameraHandler::robotRotationSpeed);
        type.Field("vcam", &RobotCameraHandler::vcam);
        type.Field("combatHandler", &RobotCameraHandler::combatHandler);
        type.Field("touchRightSide", &RobotCameraHandler::touchRightSide);
        type.Method("OnPointerDown", &RobotCameraHandler::OnPointerDown);
        type.Method("OnPointerUp", &RobotCameraHandler::OnPointerUp);
    }

private:
    static constexpr int kNoFinger = -1;
    static constexpr float kShakeAmplitude = 2;
    static constexpr float kShakeSeconds = 0.35f;

    void WhenStarted() override {
        Listen(combatHandler->Attacked, [this] { Shake(); });
    }

    void AfterFrame() override {
        const std::vector<Touch>& touches = GetWorld().GetInput().Touches();
        // With no touches left, or no finger chosen, all permissions are withdrawn, so none
        // lingers if a pointer-up never came. A chosen finger that is merely absent from this
        // frame's list changes nothing.
        if (touches.empty() || !IsKnown(touchId)) {
            touchRightSide.assign(touchRightSide.size(), false);
            touchId = kNoFinger;
        } else if (const auto touch = std::ranges::find(touches, touchId, &Touch::fingerId); touch != touches.end()) {
            Follow(*touch);
        }
        robot->SetRotation(RotateToward(robot->Rotation(), Euler(0, rotationY, 0), robotRotationSpeed * DeltaTime()));
    }

    void OnPointerDown() {
        const std::vector<Touch>& touches = GetWorld().GetInput().Touches();
        // The last touch in the list becomes the steering finger. Its id is used as an index, so
        // one outside the flags is refused: with 5 flags, ids 0 to 4 pass.
        if (touches.empty() || !IsKnown(touches.back().fingerId)) return;
        touchId = touches.back().fingerId;
        touchRightSide[touchId] = true;
    }

    void OnPointerUp() {
        if (IsKnown(touchId)) touchRightSide[touchId] = false;
        touchId = kNoFinger;
    }

    bool IsKnown(int finger) const { return finger >= 0 && finger < std::ssize(touchRightSide); }

    void Follow(const Touch& touch) {
        // Read afresh, since the window can be resized.
        const Vec2 screen = GetWorld().GetDisplay().size;
        const bool onRightHalf = touch.position.x > std::floor(screen.x / 2);
        // On a screen of 1920 by 1080 this covers x from 0 to 960 and y up to 270. Movement inside
        // it never turns the view, whatever the finger's flag says.
        const bool inJoystickCorner = touch.position.x >= 0 && !onRightHalf && touch.position.y <= screen.y * 0.25f;

        if (touch.phase == TouchPhase::Began) {
            touchStartPos = touch.position;
            // The half in which the touch begins decides, so a finger that later drags across the
            // middle goes on steering.
            touchRightSide[touchId] = onRightHalf;
        } else if (touch.phase == TouchPhase::Moved && !inJoystickCorner && touchRightSide[touchId]) {
            Turn(touch.position - touchStartPos);
            // Moving the start along makes each difference cover one step. Measured from the first
            // contact, the same distance would be added again on each move.
            touchStartPos = touch.position;
        }
    }

    void Turn(Vec2 touchDelta) {
        // At a speed of 2 and a frame of 0.02 seconds, a drag of 100 along y changes the pitch by
        // 4 degrees, while the same drag along x changes the yaw by 2, because of the half below.
        // Only the pitch is limited.
        rotationX = std::clamp(rotationX - touchDelta.y * rotationSpeed * DeltaTime(), minYAngle, maxYAngle);
        rotationY += DeltaTime() * (touchDelta.x * rotationSpeed * 0.5f);
        target->SetRotation(Euler(rotationX, rotationY, 0));
    }

    Routine Shake() {
        vcam->noiseAmplitude = kShakeAmplitude;
        co_await RealDelay(kShakeSeconds);
        vcam->noiseAmplitude = 0;
    }

    /// The pivot that the camera hangs from.
    Ref<Object> target;
    Ref<Object> robot;
    float rotationSpeed = 2;
    // These two limits bound rotationX, the pitch, and not the yaw in rotationY.
    float minYAngle = -45;
    float maxYAngle = 45;
    float robotRotationSpeed = 0;
    Ref<Camera> vcam;
    Ref<RobotCombatHandler> combatHandler;
    /// For each finger id, whether that finger may steer.
    std::vector<bool> touchRightSide;

    float rotationX = 0;
    float rotationY = 0;
    Vec2 touchStartPos{0};
    int touchId = 0;
};

REGISTER_COMPONENT(RobotCameraHandler);

}  // namespace flushpoint
