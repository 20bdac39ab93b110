/*
 * Listens to one health handler from the start and, on its first death, credits the wallet and
 * spawns a chips particle with the same amount.
 */
#include "game/common/ChipsParticleInstantiator.h"
#include "game/common/HealthHandler.h"
#include "game/services/progression/PlayerWallet.h"

namespace flushpoint {

/// Pays chips the first time the watched health dies.
class DeathChipsGiver : public Component {
public:
    static void Describe(Type<DeathChipsGiver>& type) {
        type.Field("_health", &DeathChipsGiver::_health);
        type.Field("_chipsAmount", &DeathChipsGiver::_chipsAmount);
        type.Field("_particle", &DeathChipsGiver::_particle);
    }

private:
    // The handler is attached for a single raise, so a health that is revived and dies again pays
    // nothing more.
    void WhenStarted() override { _health->OnDeath.AttachOnce(this, &DeathChipsGiver::DeathHandler); }

    void DeathHandler() {
        PlayerWallet::Instance->Add(_chipsAmount);
        _particle->SpawnParticle(_chipsAmount);
    }

    Ref<HealthHandler> _health;
    int _chipsAmount = 0;
    Ref<ChipsParticleInstantiator> _particle;
};

REGISTER_COMPONENT(DeathChipsGiver);

}  // namespace flushpoint
