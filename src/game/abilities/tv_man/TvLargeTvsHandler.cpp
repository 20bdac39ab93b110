/*
 * Sets one bool, the same on every screen's animator, to true or false when content calls for it.
 * The animators do the rest, and no state is kept here.
 */
#include <string>
#include <vector>

#include "engine/animation/Animator.h"

namespace flushpoint {

/// Lets the TV man's clips raise and stow his side screens.
class TvLargeTvsHandler : public Component {
public:
    static void Describe(Type<TvLargeTvsHandler>& type) {
        type.Field("_tvs", &TvLargeTvsHandler::_tvs);
        type.Parameter("_animatorKey", &TvLargeTvsHandler::_animatorKey, &TvLargeTvsHandler::_tvs);
        type.Method("TurnOnTvs", &TvLargeTvsHandler::TurnOnTvs);
        type.Method("TurnOffTvs", &TvLargeTvsHandler::TurnOffTvs);
    }

private:
    void TurnOnTvs() { Turn(true); }
    void TurnOffTvs() { Turn(false); }

    void Turn(bool on) {
        // Each animator in the list needs a bool of this name. An empty list does nothing.
        for (const Ref<Animator>& tv : _tvs) tv->SetBool(_animatorKey, on);
    }

    std::vector<Ref<Animator>> _tvs;
    std::string _animatorKey;
};

REGISTER_COMPONENT(TvLargeTvsHandler);

}  // namespace flushpoint
