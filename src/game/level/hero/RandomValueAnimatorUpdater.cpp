#include "engine/animation/Animator.h"

namespace flushpoint {

/// Gives an animator a fresh number from 0 to 1 every frame, to choose between clips with.
class RandomValueAnimatorUpdater : public Component {
public:
    static void Describe(Type<RandomValueAnimatorUpdater>& type) {
        type.Field("_animator", &RandomValueAnimatorUpdater::_animator);
        type.Parameter("_randomKey", &RandomValueAnimatorUpdater::_randomKey, &RandomValueAnimatorUpdater::_animator);
    }

private:
    void EachFrame() override { _animator->SetFloat(_randomKey, GetRandom().Value()); }

    Ref<Animator> _animator;
    std::string _randomKey;
};

REGISTER_COMPONENT(RandomValueAnimatorUpdater);

}  // namespace flushpoint
