/*
 * Takes the caster's target when the spell begins, waits out a delay frame by frame, then plays
 * the effects and kills that target. A change of target during the wait has no effect on a cast
 * under way.
 */
#include "game/abilities/moxen/MoxenSpell.h"
#include "game/abilities/moxen/MoxenSpellCaster.h"
#include "game/common/HealthHandler.h"
#include "game/services/sound/SoundService.h"

namespace flushpoint {

/// Kills the caster's target at the top of a backflip.
class BackflipSpell : public MoxenSpell {
public:
    static void Describe(Type<BackflipSpell>& type) {
        type.Field("_swipeParticle", &BackflipSpell::_swipeParticle);
        type.Field("_explosionParticle", &BackflipSpell::_explosionParticle);
        type.Field("_damageDelay", &BackflipSpell::_damageDelay).Above(0);
        type.Field("_caster", &BackflipSpell::_caster);
        type.Method("CastBackflip", &BackflipSpell::CastBackflip);
        type.Field("_explosionSound", &BackflipSpell::_explosionSound);
    }

    Routine CastSpell() override {
        const Ref<HealthHandler> target = _caster->GetTarget();
        // Counts frame time up to the delay: a delay of 1 at 0.25 seconds a frame waits four
        // frames. A target that vanishes earlier ends the cast without sound or particles.
        for (float time = 0; time < _damageDelay;) {
            time += DeltaTime();
            if (!target) co_return;
            co_await NextFrame();
        }
        SoundService::PlaySound(_explosionSound);
        Instantiate(_swipeParticle, Self());
        // The target can also vanish during the last wait, after the loop's own check. The sound
        // and swipe have then played, but there is no one to kill.
        if (!target) co_return;
        target->Kill(*this);
        Instantiate(_explosionParticle, target->Self());
    }

private:
    // Starts the routine and returns without waiting for it to end.
    void CastBackflip() { CastSpell(); }

    Prefab<> _swipeParticle;
    Prefab<> _explosionParticle;
    float _damageDelay = 0;
    Ref<MoxenSpellCaster> _caster;
    SoundName _explosionSound = "explosion";
};

REGISTER_COMPONENT(BackflipSpell);

}  // namespace flushpoint
