#pragma once

#include "game/level/enemies/EnemyCombatHandler.h"

namespace flushpoint {

class Animator;

/// The saw enemy: a strike only starts a clip, and the clip does the cutting.
class GrobbelTrashCombatHandler : public EnemyCombatHandler {
public:
    static void Describe(Type<GrobbelTrashCombatHandler>& type);

    void Cut() { _player->HandleDamage(_damage, *this); }

private:
    Routine Attack(CancellationToken token) override;

    std::string _attackAnimatorTrigger;
    Ref<Animator> _animator;
};

}  // namespace flushpoint
