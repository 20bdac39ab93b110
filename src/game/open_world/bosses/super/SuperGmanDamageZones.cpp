/*
 * Turns the death of one health handler into an OnDeath event for the zone and then disables the
 * collider that SetActive opens.
 */
#include "game/open_world/bosses/super/SuperGmanDamageZones.h"

#include "engine/physics/Collider.h"

namespace flushpoint {

REGISTER_COMPONENT(SuperGmanDamageZones);

void SuperGmanDamageZones::Describe(Type<SuperGmanDamageZones>& type) {
    type.Field("_collider", &SuperGmanDamageZones::_collider);
    type.Field("_health", &SuperGmanDamageZones::_health);
}

void SuperGmanDamageZones::SetActive(bool open) { _collider->SetEnabled(open); }

// Listens for one death only, so the handler does not pass on a second.
void SuperGmanDamageZones::WhenStarted() { ListenOnce(_health->OnDeath, &SuperGmanDamageZones::DeathHandler); }

void SuperGmanDamageZones::DeathHandler() {
    OnDeath.Raise();
    _collider->SetEnabled(false);
}

}  // namespace flushpoint
