#include "game/open_world/characters/OpenWorldGroupLeader.h"

namespace flushpoint {

/// Puts a monster on a free place of its group's formation when the level starts. After that it goes its own way.
class OpenWorldGroupMember : public Component {
public:
    static void Describe(Type<OpenWorldGroupMember>& type) { type.Field("_leader", &OpenWorldGroupMember::_leader); }

    Vec3 GetCurrentGroupPosition() const {
        return _leader->Self().TransformPoint(_position.Position * _leader->GetPatternScale());
    }

private:
    void WhenStarted() override {
        _position = _leader->OccupiePosition();
        Self().SetPosition(GetCurrentGroupPosition());
    }

    Ref<OpenWorldGroupLeader> _leader;
    GroupPosition _position;
};

REGISTER_COMPONENT(OpenWorldGroupMember);

}  // namespace flushpoint
