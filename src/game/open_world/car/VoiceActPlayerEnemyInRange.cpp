#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "game/common/Targets.h"
#include "game/open_world/car/CarAgentHandler.h"
#include "game/services/voice/VoiceActPlayer.h"

namespace flushpoint {

/// The driver calls out a monster that comes close while the car is on the road. The voice player keeps the lines
/// apart, and refuses them once the level is decided, so it is asked every frame.
class VoiceActPlayerEnemyInRange : public Component {
public:
    static void Describe(Type<VoiceActPlayerEnemyInRange>& type) {
        type.Field("_clipNames", &VoiceActPlayerEnemyInRange::_clipNames);
        type.Field("_radius", &VoiceActPlayerEnemyInRange::_radius);
        type.Field("_enemy", &VoiceActPlayerEnemyInRange::_enemy);
    }

private:
    void WhenStarted() override { _carAgentHandler = Self().GetInParent<CarAgentHandler>(); }

    void EachFrame() override {
        if (_carAgentHandler && _carAgentHandler->IsInFightMode()) return;
        const std::vector<Collider*> near = GetPhysics().OverlapSphere(Position(), _radius, _enemy);
        if (near.empty() || !IsAlive(*near.front())) return;
        VoiceActPlayer::Instance->Play(GetRandom().Pick(_clipNames));
    }

    std::vector<std::string> _clipNames;
    float _radius = 0;
    LayerMask _enemy;
    Ref<CarAgentHandler> _carAgentHandler;
};

REGISTER_COMPONENT(VoiceActPlayerEnemyInRange);

}  // namespace flushpoint
