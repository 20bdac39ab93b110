#pragma once

#include "engine/effects/LineRenderer.h"

namespace flushpoint {

/// Shows the two eye beams with their sparks and the spot they burn, for as long as they are switched on.
class GManLaserVisualsHandler : public Component {
public:
    static void Describe(Type<GManLaserVisualsHandler>& type);

    void SetLaserActive(bool active);

private:
    void EachFrame() override;
    static void Show(LineRenderer& beam, Object& spark);

    Ref<Object> _spark1;
    Ref<Object> _spark2;
    Ref<LineRenderer> _laser1;
    Ref<LineRenderer> _laser2;
    Ref<Object> _hit;
    Vec3 _hitOffset{0};
    bool _laserEnabled = false;
};

}  // namespace flushpoint
