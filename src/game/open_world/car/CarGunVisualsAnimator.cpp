/*
 * Copies the shoot handler's hit flag into a bool of the animator each frame, keeping no state of
 * its own.
 */
#include "engine/animation/Animator.h"
#include "game/open_world/car/CarGunShootHandler.h"

namespace flushpoint {

/// Spins the turret's barrels while the beam bites.
class CarGunVisualsAnimator : public Component {
public:
    static void Describe(Type<CarGunVisualsAnimator>& type) {
        type.Field("_shootHandler", &CarGunVisualsAnimator::_shootHandler);
        type.Field("_animator", &CarGunVisualsAnimator::_animator);
        type.Parameter("_attackBool", &CarGunVisualsAnimator::_attackBool, &CarGunVisualsAnimator::_animator);
    }

private:
    // Written on misses too, so the bool falls back to false as soon as the flag does.
    void EachFrame() override { _animator->SetBool(_attackBool, _shootHandler->IsEnemyHitted()); }

    Ref<CarGunShootHandler> _shootHandler;
    Ref<Animator> _animator;
    std::string _attackBool;
};

REGISTER_COMPONENT(CarGunVisualsAnimator);

}  // namespace flushpoint
