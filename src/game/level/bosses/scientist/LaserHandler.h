#pragma once

#include "engine/effects/LineRenderer.h"

namespace flushpoint {

/// A straight beam from this object to a point, shown and hidden together with the object's children.
class LaserHandler : public Component {
public:
    static void Describe(Type<LaserHandler>& type);

    void SetLaserPoint(Vec3 point) { _laserLine->SetPoint(1, point); }
    void TurnLaser(bool on);

private:
    void WhenCreated() override;
    void EachFrame() override;

    /// Kept at the beam's end.
    Ref<Object> _hit;
    Ref<LineRenderer> _laserLine;
    std::vector<Ref<Object>> _childs;
};

}  // namespace flushpoint
