/*
 * Gives subclasses an area hit. Cast collects what overlaps the sphere on the given layers and
 * damages it, and the gizmo draws that same sphere.
 */
#pragma once

#include "engine/effects/Gizmos.h"
#include "game/common/Targets.h"
#include "game/services/progression/PlayerStatsHandler.h"

namespace flushpoint {

/// Deals the hero's damage to everything in a sphere about its object.
class AreaKick : public Component {
public:
    static void Describe(Type<AreaKick>& type) { type.Field("_radius", &AreaKick::_radius); }

protected:
    // Read once, so a level gained later does not change the damage of this instance.
    void WhenStarted() override { _damage = PlayerStatsHandler::Instance->GetLeveledDamage(); }
    void Cast(LayerMask layers) { DamageAll(GetPhysics().OverlapSphere(Position(), _radius, layers), _damage, *this); }

private:
    void DrawGizmos(Gizmos& gizmos) const override { gizmos.WireSphere(Position(), _radius, Gizmos::kYellow); }

    float _radius = 0;
    int _damage = 0;
};

}  // namespace flushpoint
