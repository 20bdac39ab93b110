#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class NavMeshAgent;

/// A suspension without physics: each wheel finds the ground below its anchor and tilts to it, the tyres spin with the
/// car's speed, and the body leans to the plane of its four wheels and bobs gently above them.
class CarProceduralAnimation : public Component {
public:
    static void Describe(Type<CarProceduralAnimation>& type);

private:
    void WhenBound() override;
    void EachFrame() override;
    void DrawGizmos(Gizmos& gizmos) const override;

    void AnimateWheel(std::size_t index);
    void AnimateBase();
    float ApplySinAnimation(float height) const;

    Ref<NavMeshAgent> _agent;
    std::vector<Ref<Object>> _wheels;
    std::vector<Ref<Object>> _wheelsVisuals;
    float _wheelRotationSpeed = 0;
    std::vector<Ref<Object>> _wheelsPositions;
    float _wheelRadius = 0;
    float _wheelsAnimationSpeed = 0;
    float _wheelsRotationToNormalSpeed = 0;
    LayerMask _wheelCastLayer;
    float _maxRayCastDistance = 0;
    float _wheelsCastYOffset = 0;
    Ref<Object> _base;
    float _baseAnimationSpeed = 0;
    Vec3 _baseOffset{0};
    float _rotationToNormalSpeed = 0;
    float _sinAnimationAmplitude = 1;
    float _sinAnimationFrequency = 1;
    float _sinAnimationPhase = 0;
    float _wheelsPositionGizmosRadius = 0.2f;
};

}  // namespace flushpoint
