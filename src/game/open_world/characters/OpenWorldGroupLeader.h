#pragma once

#include <vector>

#include "engine/content/Type.h"

namespace flushpoint {

/// One place in a formation, in the leader's own space before scaling.
struct GroupPosition {
    static void Describe(Type<GroupPosition>& type) { type.Field("Position", &GroupPosition::Position); }
    Vec3 Position{0};
    bool Occupied = false;
};

struct GroupPattern {
    static void Describe(Type<GroupPattern>& type) { type.Field("Positions", &GroupPattern::Positions); }
    std::vector<GroupPosition> Positions;
};

/// Hands out the places of a formation to the monsters of its group, each once.
class OpenWorldGroupLeader : public Component {
public:
    static void Describe(Type<OpenWorldGroupLeader>& type);

    /// The first free place, now taken; an empty one at the leader when all are taken.
    GroupPosition OccupiePosition();
    float GetPatternScale() const { return _patternScale; }

private:
    void DrawGizmos(Gizmos& gizmos) const override;

    GroupPattern _pattern;
    float _patternScale = 1;
};

}  // namespace flushpoint
