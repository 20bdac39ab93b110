#include "engine/content/Type.h"

namespace flushpoint {

/// The mark on the ground where a missile will land. It keeps its own time.
class MissleSightHandler : public Component {
public:
    static void Describe(Type<MissleSightHandler>& type) {
        type.Field("_destroyDelay", &MissleSightHandler::_destroyDelay);
    }

private:
    void WhenStarted() override { DestroyAfter(Self(), _destroyDelay); }

    float _destroyDelay = 0;
};

REGISTER_COMPONENT(MissleSightHandler);

}  // namespace flushpoint
