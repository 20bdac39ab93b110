#include "engine/navigation/NavMeshAgent.h"
#include "game/common/FightOutcome.h"
#include "game/common/HealthHandler.h"
#include "game/open_world/car/CarAgentHandler.h"
#include "game/open_world/car/CarCheckpointRespawner.h"
#include "game/open_world/car/CarPartPhysics.h"
#include "game/open_world/car/CarProceduralAnimation.h"
#include "game/open_world/car/RobotPartPickUpHandler.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// Blows the car apart when its health runs out: the camera stays where it was, the turret goes, everything that
/// drives the car stops and its parts fly off. The next time a car level loads, the car starts at its checkpoint.
class CarDeathHandler : public Component {
public:
    static void Describe(Type<CarDeathHandler>& type) {
        type.Field("_gun", &CarDeathHandler::_gun);
        type.Field("_camera", &CarDeathHandler::_camera);
        type.Field("_carParts", &CarDeathHandler::_carParts);
        type.Field("_healthHandler", &CarDeathHandler::_healthHandler);
        type.Field("_agent", &CarDeathHandler::_agent);
        type.Field("_agentHandler", &CarDeathHandler::_agentHandler);
        type.Field("_proceduralAnimation", &CarDeathHandler::_proceduralAnimation);
        type.Field("_robotPartPickUpHandler", &CarDeathHandler::_robotPartPickUpHandler);
        type.Field("_explodeRadius", &CarDeathHandler::_explodeRadius);
        type.Field("_explodeForce", &CarDeathHandler::_explodeForce);
        type.Field("_explodeParticle", &CarDeathHandler::_explodeParticle);
        type.Field("_deathSound", &CarDeathHandler::_deathSound);
    }

private:
    void WhenStarted() override { Listen(_healthHandler->OnDeath, &CarDeathHandler::DeathHandler); }

    void DeathHandler() {
        FightOutcome::Of(*this).Decide(FightOutcome::Verdict::Lost);
        SoundService::PlaySound(_deathSound);
        if (CarCheckpointRespawner::Instance) CarCheckpointRespawner::Instance->Respawn();
        _camera->SetParent({});
        _gun->Destroy();
        _proceduralAnimation->SetEnabled(false);
        _agentHandler->SetEnabled(false);
        _agent->SetEnabled(false);
        _robotPartPickUpHandler->SetEnabled(false);
        const Vec3 center = Position();
        for (const Ref<CarPartPhysics>& part : _carParts) part->Explode(_explodeForce, center, _explodeRadius);
        Instantiate(_explodeParticle, center);
        // A later kill of the wreck raises the death again.
        _healthHandler->OnDeath.Detach(this, &CarDeathHandler::DeathHandler);
    }

    Ref<Object> _gun;
    Ref<Object> _camera;
    std::vector<Ref<CarPartPhysics>> _carParts;
    Ref<HealthHandler> _healthHandler;
    Ref<NavMeshAgent> _agent;
    Ref<CarAgentHandler> _agentHandler;
    Ref<CarProceduralAnimation> _proceduralAnimation;
    Ref<RobotPartPickUpHandler> _robotPartPickUpHandler;
    float _explodeRadius = 0;
    float _explodeForce = 0;
    Prefab<> _explodeParticle;
    SoundName _deathSound = "speaker_explosion";
};

REGISTER_COMPONENT(CarDeathHandler);

}  // namespace flushpoint
