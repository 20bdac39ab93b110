/*
 * Picks a target once, at the start, then moves and turns toward it each frame until it is close
 * enough to kill. It never looks for another target.
 */
#include "game/abilities/Aim.h"

namespace flushpoint {

/// Glides at its own height to the nearest living target and kills it. With no target, or none left, it vanishes.
class SpeakerWomanKnifeBehaviour : public Component {
public:
    static void Describe(Type<SpeakerWomanKnifeBehaviour>& type) {
        type.Field("_hitDistance", &SpeakerWomanKnifeBehaviour::_hitDistance);
        type.Field("_movingSpeed", &SpeakerWomanKnifeBehaviour::_movingSpeed);
        type.Field("_castRadius", &SpeakerWomanKnifeBehaviour::_castRadius);
        type.Field("_layerCast", &SpeakerWomanKnifeBehaviour::_layerCast);
    }

private:
    void WhenStarted() override { _target = NearestLiving(*this, _castRadius, _layerCast); }

    void EachFrame() override {
        // Covers both a search that found nobody and a target destroyed during the flight.
        if (!_target) return Self().Destroy();
        // The step is measured in three dimensions and its height is then dropped, so the knife
        // covers less ground when its target is higher or lower.
        const Vec3 next = MoveToward(Position(), _target->Position(), _movingSpeed * DeltaTime());
        Self().SetPosition({next.x, Position().y, next.z});
        Face(Self(), _target->Self());
        // Height counts here though the knife keeps its own, so _hitDistance must be at least the
        // height gap: with a gap of 1, a distance of 0.5 is never reached.
        if (Distance(Position(), _target->Position()) > _hitDistance) return;
        _target->Kill(*this);
        Self().Destroy();
    }

    float _hitDistance = 0;
    float _movingSpeed = 0;
    float _castRadius = 0;
    LayerMask _layerCast;
    Ref<HealthHandler> _target;
};

REGISTER_COMPONENT(SpeakerWomanKnifeBehaviour);

}  // namespace flushpoint
