#include "engine/content/Type.h"

namespace flushpoint {

/// Lets a clip or a button remove another object.
class DestroyObjectFunction : public Component {
public:
    static void Describe(Type<DestroyObjectFunction>& type) {
        type.Field("_target", &DestroyObjectFunction::_target);
        type.Method("Destroy", &DestroyObjectFunction::Destroy);
    }

private:
    void Destroy() {
        if (_target) _target->Destroy();
    }

    Ref<Object> _target;
};

REGISTER_COMPONENT(DestroyObjectFunction);

}  // namespace flushpoint
