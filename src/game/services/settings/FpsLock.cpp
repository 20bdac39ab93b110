#include "game/common/Service.h"

namespace flushpoint {

/// Holds the frame rate, whatever a scene asks for.
class FpsLock : public Service<FpsLock> {
public:
    static void Describe(Type<FpsLock>& type) { type.Field("_targetFps", &FpsLock::_targetFps); }

private:
    void EachFrame() override { GetWorld().GetDisplay().targetFrameRate = _targetFps; }

    int _targetFps = 0;
};

REGISTER_COMPONENT(FpsLock);

}  // namespace flushpoint
