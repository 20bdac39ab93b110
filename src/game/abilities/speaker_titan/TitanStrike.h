/*
 * Holds what a strike on a sphere of enemies needs: content fills the fields, the start swaps the
 * damage for its upgraded value, and a derived strike calls Scan when it lands.
 */
#pragma once

#include <vector>

#include "game/abilities/AbilityDamage.h"
#include "game/abilities/Aim.h"
#include "game/level/enemies/EnemyCombatHandler.h"

namespace flushpoint {

/// A speaker titan's attack on the enemies in a sphere ahead of it.
class TitanStrike : public Component {
public:
    static void Describe(Type<TitanStrike>& type) {
        type.Field("_castOffset", &TitanStrike::_castOffset);
        type.Field("_radiusCast", &TitanStrike::_radiusCast);
        type.Field("_castLayerMask", &TitanStrike::_castLayerMask);
        type.Field("_damage", &TitanStrike::_damage);
        type.Field("_damagePercentScale", &TitanStrike::_damagePercentScale);
    }

protected:
    // A derived class that overrides this must call it, or _damage stays at the value from
    // content.
    void WhenStarted() override { _damage = UpgradedDamage(_damage, _damagePercentScale); }

    std::vector<Ref<EnemyCombatHandler>> Scan() const {
        // The offset turns with the titan, so {0, 0, 2} lies two units along its own z axis.
        const Vec3 center = Position() + Rotation() * _castOffset;
        return LivingOf<EnemyCombatHandler>(GetPhysics().OverlapSphere(center, _radiusCast, _castLayerMask));
    }

    int _damage = 0;

private:
    Vec3 _castOffset{0};
    float _radiusCast = 0;
    LayerMask _castLayerMask;
    float _damagePercentScale = 0;
};

}  // namespace flushpoint
