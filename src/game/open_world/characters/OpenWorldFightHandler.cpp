/*
 * Finds enemies, turns the character toward its target and paces its strikes. A strike has two
 * halves: Attack raises OnAttack when the delay has run out, and TriggerAttack, a call of its own,
 * deals the damage if the target is in reach at that moment. The target is kept in the AI, so
 * scanning, turning and striking share it.
 */
#include "game/open_world/characters/OpenWorldFightHandler.h"

#include "engine/effects/Gizmos.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/common/Motion.h"
#include "game/common/Targets.h"
#include "game/open_world/characters/OpenWorldAI.h"
#include "game/open_world/characters/OpenWorldMovementHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(OpenWorldFightHandler);

void OpenWorldFightHandler::Describe(Type<OpenWorldFightHandler>& type) {
    type.Field("_damage", &OpenWorldFightHandler::_damage);
    type.Field("_attackDistance", &OpenWorldFightHandler::_attackDistance);
    type.Field("_enemyScanRange", &OpenWorldFightHandler::_enemyScanRange);
    type.Field("_attackDelay", &OpenWorldFightHandler::_attackDelay).Above(0);
    type.Field("_rotationToTargetSpeed", &OpenWorldFightHandler::_rotationToTargetSpeed);
    type.Field("_targetType", &OpenWorldFightHandler::_targetType);
    type.Field("_ai", &OpenWorldFightHandler::_ai);
}

void OpenWorldFightHandler::WhenStarted() { _agent = _ai->GetMovementHandler().GetAgent(); }

Ref<OpenWorldAITarget> OpenWorldFightHandler::NearestTargetInScanRange() {
    std::vector<OpenWorldAITarget*> candidates;
    // All layers are scanned; the marker component decides what becomes a candidate, not the
    // layer.
    for (const Collider* collider : GetPhysics().OverlapSphere(Position(), _enemyScanRange, LayerMask::All())) {
        if (const Ref<OpenWorldAITarget> target = collider->Self().Get<OpenWorldAITarget>())
            candidates.push_back(&*target);
    }
    // The side is read from the character's own marker, so the same code serves both sides. That
    // marker may lie in the sphere too, but it drops out because its side is the same.
    const OpenWorldAITargetType own = _targetType->TargetType;
    return Nearest(candidates, Position(), Tie::Last, [own](const OpenWorldAITarget& candidate) {
        return candidate.TargetType != own && candidate.CanBeHunted();
    });
}

Ref<OpenWorldAITarget> OpenWorldFightHandler::GetNearestEnemyInScanRange() {
    const Ref<OpenWorldAITarget> found = NearestTargetInScanRange();
    // An empty scan leaves the former target in place, so callers must go by the returned value
    // and not by GetTarget.
    if (found) _ai->SetTarget(found->Self());
    return found;
}

// Only the character's own radius is added: with an attack distance of 2 and a radius of 0.5, a
// target is in reach when its position is at most 2.5 away.
float OpenWorldFightHandler::GetCurrentAttackRange() const { return _attackDistance + _agent->Radius(); }

bool OpenWorldFightHandler::TargetInAttackRange() const {
    const Ref<Object> target = _ai->GetTarget();
    return target && Distance(Position(), target->Position()) <= GetCurrentAttackRange();
}

void OpenWorldFightHandler::Attack() {
    // Turning comes before the early return, so the character keeps facing its target during a
    // strike.
    RotateToTarget();
    if (_attacking) return;
    // The delay counts only frames in reach outside a strike, and it outlasts changes of state.
    if (_timer.Tick(DeltaTime(), _attackDelay)) OnAttack.Raise();
}

void OpenWorldFightHandler::TriggerAttack() {
    // The target may have moved off since OnAttack was raised. A missing target fails this test
    // too, which is why GetTarget can be used below without another check.
    if (!TargetInAttackRange()) return;
    // Anything can carry the marker; what has no health shrugs the blow off.
    if (const Ref<HealthHandler> health = _ai->GetTarget()->Get<HealthHandler>()) health->ApplyDamage(_damage, *this);
}

void OpenWorldFightHandler::RotateToTarget() {
    if (const Ref<Object> target = _ai->GetTarget()) RotateToTarget(*target);
}

void OpenWorldFightHandler::RotateToTarget(Vec3 point) {
    TurnToward(Self(), point, _rotationToTargetSpeed * DeltaTime());
}

void OpenWorldFightHandler::DrawGizmos(Gizmos& gizmos) const {
    // Shows the bare attack distance; the range used in a fight is wider by the agent's radius.
    gizmos.WireSphere(Position(), _attackDistance, Gizmos::kRed);
    gizmos.WireSphere(Position(), _enemyScanRange, Gizmos::kBlue);
}

}  // namespace flushpoint
