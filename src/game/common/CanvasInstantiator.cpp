#include "engine/core/Component.h"

namespace flushpoint {

/// Lets a button or a clip open a pop-up.
class CanvasInstantiator : public Component {
public:
    static void Describe(Type<CanvasInstantiator>& type) {
        type.Field("_canvasPrefab", &CanvasInstantiator::_canvasPrefab);
        type.Method("Spawn", &CanvasInstantiator::Spawn);
    }

private:
    void Spawn() { Instantiate(_canvasPrefab); }

    Prefab<> _canvasPrefab;
};

REGISTER_COMPONENT(CanvasInstantiator);

}  // namespace flushpoint
