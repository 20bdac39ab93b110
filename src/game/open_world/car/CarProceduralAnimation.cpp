/*
 * Poses the wheels and body directly each frame from raycasts and the agent's velocity. Each wheel
 * first moves toward the ground near its anchor; the body then takes its tilt and height from
 * where the wheels now stand. Positions and wheel tilts approach their goals at limited speeds,
 * which smooths out steps in the ground.
 */
#include "game/open_world/car/CarProceduralAnimation.h"

#include "engine/effects/Gizmos.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"

namespace flushpoint {

REGISTER_COMPONENT(CarProceduralAnimation);

void CarProceduralAnimation::Describe(Type<CarProceduralAnimation>& type) {
    type.Field("_agent", &CarProceduralAnimation::_agent);
    // AnimateBase reads wheels 0 to 3 by index, so both the count and the order matter.
    type.Field("_wheels", &CarProceduralAnimation::_wheels).Items(4);
    type.Field("_wheelsVisuals", &CarProceduralAnimation::_wheelsVisuals);
    type.Field("_wheelRotationSpeed", &CarProceduralAnimation::_wheelRotationSpeed);
    type.Field("_wheelsPositions", &CarProceduralAnimation::_wheelsPositions);
    type.Field("_wheelRadius", &CarProceduralAnimation::_wheelRadius);
    type.Field("_wheelsAnimationSpeed", &CarProceduralAnimation::_wheelsAnimationSpeed);
    type.Field("_wheelsRotationToNormalSpeed", &CarProceduralAnimation::_wheelsRotationToNormalSpeed);
    type.Field("_wheelCastLayer", &CarProceduralAnimation::_wheelCastLayer);
    type.Field("_maxRayCastDistance", &CarProceduralAnimation::_maxRayCastDistance);
    type.Field("_wheelsCastYOffset", &CarProceduralAnimation::_wheelsCastYOffset);
    type.Field("_base", &CarProceduralAnimation::_base);
    type.Field("_baseAnimationSpeed", &CarProceduralAnimation::_baseAnimationSpeed);
    type.Field("_baseOffset", &CarProceduralAnimation::_baseOffset);
    type.Field("_rotationToNormalSpeed", &CarProceduralAnimation::_rotationToNormalSpeed);
    type.Field("_sinAnimationAmplitude", &CarProceduralAnimation::_sinAnimationAmplitude);
    type.Field("_sinAnimationFrequency", &CarProceduralAnimation::_sinAnimationFrequency);
    type.Field("_sinAnimationPhase", &CarProceduralAnimation::_sinAnimationPhase);
    type.Field("_wheelsPositionGizmosRadius", &CarProceduralAnimation::_wheelsPositionGizmosRadius);
}

void CarProceduralAnimation::WhenBound() {
    // One index addresses all three lists in AnimateWheel, so their lengths must match.
    if (_wheelsVisuals.size() != _wheels.size() || _wheelsPositions.size() != _wheels.size()) {
        throw Fault("every wheel needs a tyre and an anchor");
    }
}

void CarProceduralAnimation::EachFrame() {
    for (std::size_t i = 0; i < _wheels.size(); ++i) AnimateWheel(i);
    AnimateBase();
}

void CarProceduralAnimation::AnimateWheel(std::size_t index) {
    Object& wheel = *_wheels[index];
    const Object& anchor = *_wheelsPositions[index];
    Vec3 target = anchor.Position();
    // Rays start above the anchor so that ground higher than it is still found. The lift uses up
    // reach: with an offset of 1 and a distance of 3 they end 2 below the anchor.
    const Vec3 lift(0, _wheelsCastYOffset, 0);
    const Vec3 along = anchor.Forward() * _wheelRadius;
    std::optional<RayHit> highest;
    // Casting at the centre and one radius ahead and behind lets the wheel start climbing a step
    // before its centre gets there.
    for (const Vec3 start : {target, target + along, target - along}) {
        for (const RayHit& hit : GetPhysics().RaycastAll(start + lift, -kUp, _maxRayCastDistance, _wheelCastLayer)) {
            if (!highest || hit.point.y >= highest->point.y) highest = hit;
        }
    }
    // The wheel's centre sits one radius above the highest hit: ground at 0.5 and radius 0.4 give
    // 0.9. With no hit the target stays at the anchor and the wheel turns upright.
    if (highest) target.y = highest->point.y + _wheelRadius;
    const Quat upright = LookRotation(wheel.Forward(), highest ? highest->normal : kUp);
    wheel.SetRotation(RotateToward(wheel.Rotation(), upright, _wheelsRotationToNormalSpeed * DeltaTime()));
    wheel.SetPosition(MoveToward(wheel.Position(), target, _wheelsAnimationSpeed * DeltaTime()));
    Object& tyre = *_wheelsVisuals[index];
    // The speed setting is in degrees per unit travelled: at 100, a car moving at 5 turns its
    // tyres 10 degrees in 0.02 s.
    const float spin = _wheelRotationSpeed * glm::length(_agent->Velocity()) * DeltaTime();
    tyre.SetLocalRotation(tyre.LocalRotation() * AngleAxis(spin, kRight));
}

void CarProceduralAnimation::AnimateBase() {
    const Vec3 p0 = _wheels[0]->Position();
    const Vec3 p1 = _wheels[1]->Position();
    const Vec3 p2 = _wheels[2]->Position();
    const Vec3 p3 = _wheels[3]->Position();
    // Wheels 0 and 1 are the front pair, 2 and 3 the rear. With 0 and 2 at x = -1, 1 and 3 at x =
    // 1, and the pairs at z = 2 and -2, across is (0, 0, -8), side is (-4, 0, 0) and their cross
    // product points up. Swapping left and right would turn the body over.
    const Vec3 across = (p2 - p0) + (p3 - p1);
    const Vec3 side = (p0 - p1) + (p2 - p3);
    const Quat lean = LookRotation(-across, glm::cross(across, side));
    _base->SetRotation(Slerp(_base->Rotation(), lean, _rotationToNormalSpeed * DeltaTime()));

    Vec3 center(0);
    for (const Ref<Object>& wheel : _wheels) center += wheel->Position();
    center /= static_cast<float>(_wheels.size());
    const float height = ApplySinAnimation(center.y + _baseOffset.y);
    Vec3 body = _base->Position();
    // Only the height is driven here; x and z are written back as read.
    body.y = MoveToward(body.y, height, _baseAnimationSpeed * DeltaTime());
    _base->SetPosition(body);
}

// Frequency is in cycles per second of game time and phase in radians: 0.5 gives one bob every two
// seconds.
float CarProceduralAnimation::ApplySinAnimation(float height) const {
    const auto seconds = static_cast<float>(GetWorld().GetTime().game);
    return height +
           _sinAnimationAmplitude * std::sin(_sinAnimationFrequency * 6.2831855f * seconds + _sinAnimationPhase);
}

void CarProceduralAnimation::DrawGizmos(Gizmos& gizmos) const {
    for (const Ref<Object>& anchor : _wheelsPositions) {
        gizmos.WireSphere(anchor->Position(), _wheelsPositionGizmosRadius, {.rgb = {0.2f, 1, 0.3f}});
    }
}

}  // namespace flushpoint
