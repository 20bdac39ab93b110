#pragma once

#include "engine/content/Type.h"
#include "engine/math/Curve.h"

namespace flushpoint {

class EnemyCombatHandler;

/// Flies a curve to where its target stood at launch, and hurts the target wherever it is by then.
class SpeakerTitanMissle : public Component {
public:
    static void Describe(Type<SpeakerTitanMissle>& type);

    /// Starts the flight. There need not be a target.
    void Initialize(Ref<EnemyCombatHandler> target, int damage);

private:
    Routine Fly(Ref<EnemyCombatHandler> target);
    void Explode();

    /// Offsets along the world's axes over the flight. One of the two sideways curves is drawn at random.
    Curve _flyVectorY;
    Curve _flyVectorX;
    Curve _flyVectorXMinus;
    float _flyVectorAmplitude = 0;
    float _flyTime = 0;
    float _rotationSpeed = 0;
    Prefab<> _destroyParticle;
    Vec3 _targetOffset{0};
    /// Where it goes without a target, from the launch point.
    Vec3 _nullFlyPosition{0};
    int _damage = 0;
    SoundName _explosionSound = "speaker_explosion";
};

}  // namespace flushpoint
