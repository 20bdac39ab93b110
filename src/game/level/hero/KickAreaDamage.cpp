/*
 * Reuses AreaKick's cast: each attack animation event from _combatHandler triggers one cast over
 * the layers in _enemyMask.
 */
#include "game/level/hero/AreaKick.h"
#include "game/level/hero/AttackAnimatorHandler.h"

namespace flushpoint {

/// Makes every blow hit the enemies round about too.
class KickAreaDamage : public AreaKick {
public:
    static void Describe(Type<KickAreaDamage>& type) {
        type.Inherit<AreaKick>();
        type.Field("_enemyMask", &KickAreaDamage::_enemyMask);
        type.Field("_combatHandler", &KickAreaDamage::_combatHandler);
    }

private:
    void WhenStarted() override {
        // The base start is called explicitly because this override hides it; without the call
        // AreaKick's own start would be skipped.
        AreaKick::WhenStarted();
        Listen(_combatHandler->OnAttackAnimation, [this] { Cast(_enemyMask); });
    }

    LayerMask _enemyMask;
    Ref<AttackAnimatorHandler> _combatHandler;
};

REGISTER_COMPONENT(KickAreaDamage);

}  // namespace flushpoint
