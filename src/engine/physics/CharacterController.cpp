#include "engine/physics/CharacterController.h"

#include "engine/physics/Physics.h"

namespace flushpoint {

REGISTER_COMPONENT(CharacterController);

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Inherit<CapsuleCollider>();
    type.Field("collidesWith", &CharacterController::_collidesWith);
    type.Field("slopeLimit", &CharacterController::_slopeLimit);
}

void CharacterController::Move(Vec3 displacement) {
    const Volume capsule = WorldVolume();
    const Bounds start = capsule.Box();
    const float distance = glm::length(displacement);
    std::vector<Volume> obstacles;
    for (Collider* other : GetPhysics().SolidsNear({start.min - distance, start.max + distance}, _collidesWith)) {
        if (other->Self().GetInParent<CharacterController>().Get() != this) obstacles.push_back(other->WorldVolume());
    }

    // The sweep goes in strides shorter than the radius, so that nothing can be passed through.
    const int strides = std::clamp(Truncate(distance / (capsule.radius * 0.5f)), 0, 255) + 1;
    const float flattest = std::cos(glm::radians(_slopeLimit));
    Vec3 moved = kZero;
    for (int stride = 0; stride < strides; ++stride) {
        moved += displacement / static_cast<float>(strides);
        // Pushing out of one wall of a corner can push into the other.
        for (int pass = 0, pushes = 1; pass < 4 && pushes > 0; ++pass) {
            pushes = 0;
            for (const Volume& obstacle : obstacles) {
                const Vec3 center = capsule.center + moved;
                const Volume::Gap gap = obstacle.GapTo(center - capsule.half, center + capsule.half);
                const float depth = capsule.radius - gap.distance;
                if (depth < 1e-5f) continue;
                // Straight up from walkable ground, so that it does not creep down slopes.
                moved += gap.normal.y >= flattest ? kUp * (depth / gap.normal.y) : gap.normal * depth;
                ++pushes;
            }
        }
    }

    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(moved[axis]) < 1e-4f) moved[axis] = 0;
    }
    Self().SetPosition(Position() + moved);
    _velocity = DeltaTime() > 0 ? moved / DeltaTime() : kZero;
}

}  // namespace flushpoint
