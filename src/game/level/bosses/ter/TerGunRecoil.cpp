#include "game/level/bosses/ter/TerGunRecoil.h"

namespace flushpoint {

REGISTER_COMPONENT(TerGunRecoil);

void TerGunRecoil::Describe(Type<TerGunRecoil>& type) {
    type.Field("_recoilSpeed", &TerGunRecoil::_recoilSpeed);
    type.Field("_recoilBackSpeed", &TerGunRecoil::_recoilBackSpeed);
    type.Field("_maxZRecoil", &TerGunRecoil::_maxZRecoil);
}

void TerGunRecoil::Recoil() {
    if (Self().LocalPosition().z < _startPosition.z + _maxZRecoil) Slide(_recoilSpeed);
}

void TerGunRecoil::EachFrame() {
    if (Self().LocalPosition().z > _startPosition.z) Slide(-_recoilBackSpeed);
}

void TerGunRecoil::Slide(float speed) { Self().SetPosition(Position() + Self().Forward() * speed * DeltaTime()); }

}  // namespace flushpoint
