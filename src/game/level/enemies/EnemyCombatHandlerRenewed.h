#pragma once

#include "game/level/enemies/EnemyCombatHandler.h"

namespace flushpoint {

class Animator;

/// An enemy whose swing is timed by its clip. It reels only when hit in mid-swing.
class EnemyCombatHandlerRenewed : public EnemyCombatHandler {
public:
    static void Describe(Type<EnemyCombatHandlerRenewed>& type);

    void SetAttackingTrue() { _attacking = true; }
    void SetAttackingFalse() { _attacking = false; }
    /// The moment at which the swing lands.
    void AttackTrigger();
    void CancelAttack() override;

    /// Raised as the swing lands, in place of the family's event, which would start the clip over.
    Event<> OnAttack;
    Event<> OnTargetReached;

private:
    void OnTargetReachedHandler() override;
    void StartFight() override { _enabled = true; }
    bool IsLooping() const override { return _enabled && !_attacking; }
    bool CanBeKnockedBack() const override { return _attacking; }
    void HandleAttack() override;

    Ref<Animator> _animator;
    std::string _trigger;
    bool _attacking = false;
    bool _enabled = false;
};

}  // namespace flushpoint
