#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class LineRenderer;

/// One of the super boss's beams: it turns its emitter toward a point and draws itself there.
class SuperGManLaserHandler : public Component {
public:
    static void Describe(Type<SuperGManLaserHandler>& type);

    void SetActive(bool active);
    void SetPosition(Vec3 target);
    Quat GetRotation(Vec3 target) const;

private:
    Ref<LineRenderer> _laser;
};

}  // namespace flushpoint
