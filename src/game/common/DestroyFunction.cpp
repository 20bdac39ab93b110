#include "engine/content/Type.h"

namespace flushpoint {

/// Lets a clip or a button remove this object.
class DestroyFunction : public Component {
public:
    static void Describe(Type<DestroyFunction>& type) { type.Method("Destroy", &DestroyFunction::Destroy); }

private:
    void Destroy() { Self().Destroy(); }
};

REGISTER_COMPONENT(DestroyFunction);

}  // namespace flushpoint
