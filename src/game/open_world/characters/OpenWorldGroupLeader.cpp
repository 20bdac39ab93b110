/*
 * Gives out formation places in list order, marking each as taken in the leader's own pattern.
 */
#include "game/open_world/characters/OpenWorldGroupLeader.h"

#include "engine/effects/Gizmos.h"

namespace flushpoint {

REGISTER_COMPONENT(OpenWorldGroupLeader);

void OpenWorldGroupLeader::Describe(Type<OpenWorldGroupLeader>& type) {
    type.Field("_pattern", &OpenWorldGroupLeader::_pattern);
    type.Field("_patternScale", &OpenWorldGroupLeader::_patternScale);
}

GroupPosition OpenWorldGroupLeader::OccupiePosition() {
    // Taken by reference, so that the mark stays in the pattern while the caller gets a copy.
    for (GroupPosition& place : _pattern.Positions) {
        if (place.Occupied) continue;
        place.Occupied = true;
        return place;
    }
    // Its offset is zero, which scaling leaves at zero, so surplus members all land on the leader
    // itself.
    return {};
}

void OpenWorldGroupLeader::DrawGizmos(Gizmos& gizmos) const {
    for (const GroupPosition& place : _pattern.Positions) {
        gizmos.WireSphere(Self().TransformPoint(place.Position * _patternScale), 0.5f, Gizmos::kBlue);
    }
}

}  // namespace flushpoint
