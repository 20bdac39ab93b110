#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// Lets a button or a clip open a pop-up.
class CanvasInstantiator : public Component {
public:
    static void Describe(Type<CanvasInstantiator>& type);

private:
    void Spawn() { Instantiate(_canvasPrefab); }

    Prefab<> _canvasPrefab;
};

}  // namespace flushpoint
