#include "game/robot/enemies/OpenWorldRobotFightHandler.h"

namespace flushpoint {

/// Shows a warning for as long as the monster can reach the robot.
class OpenWorldRobotEnemyParticles : public Component {
public:
    static void Describe(Type<OpenWorldRobotEnemyParticles>& type) {
        type.Field("_fightHandler", &OpenWorldRobotEnemyParticles::_fightHandler);
        type.Field("_particles", &OpenWorldRobotEnemyParticles::_particles);
    }

private:
    void WhenStarted() override {
        Listen(_fightHandler->InAttackRange, [this](bool inRange) { _particles->SetActive(inRange); });
    }

    Ref<OpenWorldRobotFightHandler> _fightHandler;
    Ref<Object> _particles;
};

REGISTER_COMPONENT(OpenWorldRobotEnemyParticles);

}  // namespace flushpoint
