/*
 * Levels its damage once at the start, then at each tick of the timer looks up afresh who is alive
 * in the box and hurts them. Nobody is remembered between ticks: who has walked out by then is
 * spared, and who has walked in is burnt.
 */
#include "game/abilities/Aim.h"
#include "game/common/PeriodicTimer.h"
#include "game/services/progression/PlayerStatsHandler.h"

namespace flushpoint {

/// Burns whatever lives in its box, again and again.
class MoxenFireHandler : public Component {
public:
    static void Describe(Type<MoxenFireHandler>& type) {
        type.Field("_boxCast", &MoxenFireHandler::_boxCast);
        type.Field("_castLayer", &MoxenFireHandler::_castLayer);
        type.Field("_damage", &MoxenFireHandler::_damage);
        type.Field("_damageDelay", &MoxenFireHandler::_damageDelay).Above(0);
    }

private:
    // The levelled value overwrites the configured one, so a second pass would level it twice.
    void WhenStarted() override { _damage = PlayerStatsHandler::Instance->LevelDamageValue(_damage); }

    void EachFrame() override {
        if (!_timer.Tick(DeltaTime(), _damageDelay)) return;
        for (const Ref<HealthHandler>& victim : LivingOf(OverlapBoxOf(*_boxCast, _castLayer)))
            victim->ApplyDamage(_damage, *this);
    }

    Ref<BoxCollider> _boxCast;
    LayerMask _castLayer;
    int _damage = 0;
    float _damageDelay = 0;
    PeriodicTimer _timer;
};

REGISTER_COMPONENT(MoxenFireHandler);

}  // namespace flushpoint
