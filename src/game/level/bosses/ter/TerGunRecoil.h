#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// Jerks a gun back along its own +z with each shot, and eases it forward again.
class TerGunRecoil : public Component {
public:
    static void Describe(Type<TerGunRecoil>& type);

    void Recoil();

private:
    void WhenStarted() override { _startPosition = Self().LocalPosition(); }
    void EachFrame() override;
    void Slide(float speed);

    float _recoilSpeed = 0;
    float _recoilBackSpeed = 0;
    float _maxZRecoil = 0;
    Vec3 _startPosition{0};
    /// How far the gun stands back from its place.
    float _pushed = 0;
};

}  // namespace flushpoint
