/*
 * Waits for the boss's OnFightStarted and answers it with an explosion, an animator trigger and a
 * sound, all in one call. It holds no state of its own beyond what Describe exposes, and it takes
 * no part in the fight after that.
 */
#include "engine/animation/Animator.h"
#include "game/level/bosses/BossCombatHandler.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// The scientist opens its fight with a bang.
class ScientistStartFightHandler : public Component {
public:
    static void Describe(Type<ScientistStartFightHandler>& type) {
        type.Field("_combatHandler", &ScientistStartFightHandler::_combatHandler);
        type.Field("_explosionPrefab", &ScientistStartFightHandler::_explosionPrefab);
        type.Field("_explosionSpawnPoint", &ScientistStartFightHandler::_explosionSpawnPoint);
        type.Field("_animator", &ScientistStartFightHandler::_animator);
        type.Parameter("_startFightTrigger", &ScientistStartFightHandler::_startFightTrigger,
                       &ScientistStartFightHandler::_animator);
        type.Field("_explosionSound", &ScientistStartFightHandler::_explosionSound);
    }

private:
    void WhenStarted() override {
        // Attached for a single firing, so a later start of the same fight would not repeat the
        // blast.
        _combatHandler->OnFightStarted.AttachOnce(this, &ScientistStartFightHandler::FightStartedHandler);
    }

    void FightStartedHandler() {
        // The spawn point is read when the fight starts, so the blast follows any move it made
        // before then.
        Instantiate(_explosionPrefab, _explosionSpawnPoint->Position());
        _animator->SetTrigger(_startFightTrigger);
        SoundService::PlaySound(_explosionSound);
    }

    Ref<BossCombatHandler> _combatHandler;
    Prefab<> _explosionPrefab;
    Ref<Object> _explosionSpawnPoint;
    Ref<Animator> _animator;
    std::string _startFightTrigger;
    SoundName _explosionSound = "boom";
};

REGISTER_COMPONENT(ScientistStartFightHandler);

}  // namespace flushpoint
