/*
 * Waits for the health's death, then frees the wreck from its parent, turns its physics on and
 * throws it with an explosion impulse. A routine then carries on over later frames: it shows the
 * dissolve object, hides the renderer after one delay and destroys the wreck after another.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/common/HealthHandler.h"

namespace flushpoint {

/// A wrecked car by the road that leaps away when it is destroyed, dissolves and vanishes.
class CarDestroyJumpHandler : public Component {
public:
    static void Describe(Type<CarDestroyJumpHandler>& type) {
        type.Field("_health", &CarDestroyJumpHandler::_health);
        type.Field("_rigidbody", &CarDestroyJumpHandler::_rigidbody);
        type.Field("_collider", &CarDestroyJumpHandler::_collider);
        type.Field("_explosionForce", &CarDestroyJumpHandler::_explosionForce);
        type.Field("_explosionRadius", &CarDestroyJumpHandler::_explosionRadius);
        type.Field("_upwardsModifier", &CarDestroyJumpHandler::_upwardsModifier);
        type.Field("_dissolve", &CarDestroyJumpHandler::_dissolve);
        type.Field("_renderer", &CarDestroyJumpHandler::_renderer);
        type.Field("_rendererDisableDelay", &CarDestroyJumpHandler::_rendererDisableDelay);
        type.Field("_destroyDelay", &CarDestroyJumpHandler::_destroyDelay);
    }

private:
    void WhenStarted() override { Listen(_health->OnDeath, &CarDestroyJumpHandler::Jump); }

    void Jump() {
        // A second death of the same wreck would launch it again and remove it twice over.
        if (_jumped) return;
        _jumped = true;
        // Once detached, the wreck flies on its own and does not depend on what becomes of its
        // former parent.
        Self().SetParent({});
        // A kinematic body does not respond to forces, so this has to come before the impulse.
        _rigidbody->SetKinematic(false);
        _collider->SetEnabled(true);
        _rigidbody->AddExplosionForce(_explosionForce, Position(), _explosionRadius, _upwardsModifier,
                                      ForceMode::Impulse);
        // Not awaited: `Jump` returns while the routine goes on.
        Dissolve();
    }

    Routine Dissolve() {
        _dissolve->SetActive(true);
        float t = 0;
        // Counts frame time until the delay is reached: a delay of 1 with frames of 0.25 seconds
        // takes four frames. A delay of 0 skips the loop.
        while (t < _rendererDisableDelay) {
            t += DeltaTime();
            co_await NextFrame();
        }
        _renderer->SetActive(false);
        // The second delay counts from the hiding, not from the death: delays of 1 and 2 remove
        // the wreck after about 3 seconds.
        t = 0;
        while (t < _destroyDelay) {
            t += DeltaTime();
            co_await NextFrame();
        }
        Self().Destroy();
    }

    Ref<HealthHandler> _health;
    Ref<RigidBody> _rigidbody;
    Ref<Collider> _collider;
    float _explosionForce = 0;
    float _explosionRadius = 0;
    float _upwardsModifier = 0;
    Ref<Object> _dissolve;
    Ref<Object> _renderer;
    float _rendererDisableDelay = 0;
    float _destroyDelay = 0;
    bool _jumped = false;
};

REGISTER_COMPONENT(CarDestroyJumpHandler);

}  // namespace flushpoint
