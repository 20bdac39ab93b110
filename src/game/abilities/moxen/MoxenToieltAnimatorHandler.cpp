/*
 * Turns two calls from clips into one animator bool, and leaves what is shown for either value to
 * the animator.
 */
#include <string>

#include "engine/animation/Animator.h"

namespace flushpoint {

/// Lets clips conjure and dismiss the tamed toilet that the wizard rides.
class MoxenToieltAnimatorHandler : public Component {
public:
    static void Describe(Type<MoxenToieltAnimatorHandler>& type) {
        type.Field("_animator", &MoxenToieltAnimatorHandler::_animator);
        type.Parameter("_isOnKey", &MoxenToieltAnimatorHandler::_isOnKey, &MoxenToieltAnimatorHandler::_animator);
        type.Method("SetToiletOn", &MoxenToieltAnimatorHandler::SetToiletOn);
        type.Method("SetToiletOff", &MoxenToieltAnimatorHandler::SetToiletOff);
    }

private:
    // A bool keeps its value until it is set again, so the toilet's state holds until SetToiletOff
    // is called, and a repeated call changes nothing.
    void SetToiletOn() { _animator->SetBool(_isOnKey, true); }
    void SetToiletOff() { _animator->SetBool(_isOnKey, false); }

    Ref<Animator> _animator;
    std::string _isOnKey;
};

REGISTER_COMPONENT(MoxenToieltAnimatorHandler);

}  // namespace flushpoint
