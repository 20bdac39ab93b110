#include "game/level/bosses/ter/TerGunRecoil.h"

namespace flushpoint {

REGISTER_COMPONENT(TerGunRecoil);

void TerGunRecoil::Describe(Type<TerGunRecoil>& type) {
    type.Field("_recoilSpeed", &TerGunRecoil::_recoilSpeed);
    type.Field("_recoilBackSpeed", &TerGunRecoil::_recoilBackSpeed);
    type.Field("_maxZRecoil", &TerGunRecoil::_maxZRecoil);
}

void TerGunRecoil::Recoil() {
    if (_pushed < _maxZRecoil) Slide(_recoilSpeed);
}

void TerGunRecoil::EachFrame() {
    if (_pushed > 0) Slide(-_recoilBackSpeed);
}

// The recoil is kept as a distance along the gun's own +z, away from its muzzle, and not read back from the gun's
// place in its holder: a gun that faces back along its holder's axis, or turns to aim, would otherwise be measured
// along one axis and pushed along another, and would creep off the gunner's shoulders shot after shot. Easing back, it
// stops on its place rather than a step past it.
void TerGunRecoil::Slide(float speed) {
    _pushed = std::max(0.0f, _pushed + speed * DeltaTime());
    Self().SetLocalPosition(_startPosition + Self().LocalRotation() * kForward * _pushed);
}

}  // namespace flushpoint
