/*
 * Exposes AreaKick's cast over _targetMask as a method named "CastAreaDamage", so that it can be
 * called by name and needs no event to listen to.
 */
#include "game/level/hero/AreaKick.h"

namespace flushpoint {

/// Lets a clip hit the enemies round about.
class KickAreaDamageFunction : public AreaKick {
public:
    static void Describe(Type<KickAreaDamageFunction>& type) {
        type.Inherit<AreaKick>();
        type.Field("_targetMask", &KickAreaDamageFunction::_targetMask);
        type.Method("CastAreaDamage", &KickAreaDamageFunction::CastAreaDamage);
    }

private:
    void CastAreaDamage() { Cast(_targetMask); }

    LayerMask _targetMask;
};

REGISTER_COMPONENT(KickAreaDamageFunction);

}  // namespace flushpoint
