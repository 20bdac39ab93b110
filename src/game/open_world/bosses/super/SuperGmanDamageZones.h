#pragma once

#include "game/common/HealthHandler.h"

namespace flushpoint {

class Collider;

/// A weak spot of the super boss: shut until a clip opens it, then the turret can shoot it down.
class SuperGmanDamageZones : public Component {
public:
    static void Describe(Type<SuperGmanDamageZones>& type);

    void SetActive(bool open);

    Event<> OnDeath;

private:
    void WhenStarted() override;
    void DeathHandler();

    Ref<Collider> _collider;
    Ref<HealthHandler> _health;
};

}  // namespace flushpoint
