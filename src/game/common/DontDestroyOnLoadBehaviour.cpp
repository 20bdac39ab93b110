#include "engine/content/Type.h"

namespace flushpoint {

/// Keeps its object across scene loads, without checking for copies.
class DontDestroyOnLoadBehaviour : public Component {
    void WhenStarted() override { Self().KeepAcrossLoads(); }
};

REGISTER_COMPONENT(DontDestroyOnLoadBehaviour);

}  // namespace flushpoint
