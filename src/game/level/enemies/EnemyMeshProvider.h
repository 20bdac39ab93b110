#pragma once

#include "engine/effects/Renderer.h"

namespace flushpoint {

/// Says what the camera should frame.
class EnemyMeshProvider : public Component {
public:
    static void Describe(Type<EnemyMeshProvider>& type);

    Ref<Renderer> GetMeshRenderer() const { return _mesh; }

private:
    Ref<Renderer> _mesh;
};

}  // namespace flushpoint
