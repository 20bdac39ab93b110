/*
 * Searches for living enemies at a set interval and passes the result to the animator as a bool.
 * The search runs only while the titan is heading for its main point; at other times the bool is
 * simply held true. The movement handler comes from a parent, and without one the frame update
 * does nothing, so the animator keeps its bool. The two sound methods stand apart from this and
 * are there to be called by name.
 */
#include "engine/animation/Animator.h"
#include "game/abilities/Aim.h"
#include "game/common/PeriodicTimer.h"
#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/level/hero/RouteMovementHandler.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// Tells the titan's animator whether an enemy is near, so that it flies only over clear road.
class CameraManTitanAnimatorHandler : public Component {
public:
    static void Describe(Type<CameraManTitanAnimatorHandler>& type) {
        type.Field("_animator", &CameraManTitanAnimatorHandler::_animator);
        type.Field("_castRange", &CameraManTitanAnimatorHandler::_castRange);
        type.Field("_targetLayerMask", &CameraManTitanAnimatorHandler::_targetLayerMask);
        // The value is a time between searches, not a rate: 0.5 searches about twice a second, and
        // a larger number searches less often.
        type.Field("_castFrequency", &CameraManTitanAnimatorHandler::_castFrequency).Above(0);
        type.Method("PlayFlySound", &CameraManTitanAnimatorHandler::PlayFlySound);
        type.Method("PlayFlyEndSound", &CameraManTitanAnimatorHandler::PlayFlyEndSound);
        type.Parameter("_enemyInRangeBool", &CameraManTitanAnimatorHandler::_enemyInRangeBool,
                       &CameraManTitanAnimatorHandler::_animator);
        type.Field("_flySound", &CameraManTitanAnimatorHandler::_flySound);
        type.Field("_flyEndSound", &CameraManTitanAnimatorHandler::_flyEndSound);
    }

    // Gives the result of the last search. It is not refreshed while the titan is off its way to
    // the main point, so it can be false while the animator's bool is true.
    bool EnemyInRange() const { return _enemyInRange; }

private:
    static constexpr float kFlightVolume = 3;

    void WhenStarted() override { _movementHandler = Self().GetInParent<RouteMovementHandler>(); }

    void EachFrame() override {
        if (!_movementHandler || !_castTimer.Tick(DeltaTime(), _castFrequency)) return;
        const bool chasing = !_movementHandler->GoingToMainPoint();
        if (!chasing) _enemyInRange = !LivingAround<EnemyCombatHandler>(*this, _castRange, _targetLayerMask).empty();
        // Between two ticks the animator keeps the value set here, so an enemy's arrival or death
        // shows up to one interval late.
        _animator->SetBool(_enemyInRangeBool, chasing || _enemyInRange);
    }

    void PlayFlySound() { SoundService::PlaySound(_flySound, kFlightVolume); }
    void PlayFlyEndSound() { SoundService::PlaySound(_flyEndSound, kFlightVolume); }

    Ref<Animator> _animator;
    std::string _enemyInRangeBool = "EnemyInRange";
    float _castRange = 0;
    LayerMask _targetLayerMask;
    float _castFrequency = 0;
    bool _enemyInRange = false;
    PeriodicTimer _castTimer;
    Ref<RouteMovementHandler> _movementHandler;
    SoundName _flySound = "fly_start";
    SoundName _flyEndSound = "fly_end";
};

REGISTER_COMPONENT(CameraManTitanAnimatorHandler);

}  // namespace flushpoint
