#include "game/level/bosses/ter/TerGunRecoil.h"

namespace flushpoint {

REGISTER_COMPONENT(TerGunRecoil);

void TerGunRecoil::Describe(Type<TerGunRecoil>& type) {
    type.Field("_recoilSpeed", &TerGunRecoil::_recoilSpeed);
    type.Field("_recoilBackSpeed", &TerGunRecoil::_recoilBackSpeed);
    type.Field("_maxZRecoil", &TerGunRecoil::_maxZRecoil);
}

void TerGunRecoil::Recoil() {
    if (Kick() < _maxZRecoil) Slide(_recoilSpeed);
}

// It eases straight back to its place, not along its own -z: the gun turns to follow the hero between the kick and
// the return, and the difference would add up, shot after shot, into a gun walking off its mount.
void TerGunRecoil::EachFrame() {
    const Vec3 rest = Self().Parent() ? Self().Parent()->TransformPoint(_startPosition) : _startPosition;
    if (!IsAt(Position(), rest)) Self().SetPosition(MoveToward(Position(), rest, _recoilBackSpeed * DeltaTime()));
}

// How far it is kicked back, measured along its own +z, the way a shot slides it. A gun turned round on its mount (one
// whose barrel points along its -z) has its +z opposite to its parent's: measured along the parent's z, every shot
// would push it further in and it would never come back.
float TerGunRecoil::Kick() const {
    return glm::dot(Self().LocalPosition() - _startPosition, Self().LocalRotation() * kForward);
}

void TerGunRecoil::Slide(float speed) { Self().SetPosition(Position() + Self().Forward() * speed * DeltaTime()); }

}  // namespace flushpoint
