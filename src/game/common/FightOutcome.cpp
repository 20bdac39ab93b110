#include "game/common/FightOutcome.h"

namespace flushpoint {

// Never named by content: a scene gets its own the first time anything asks.
REGISTER_COMPONENT(FightOutcome);

FightOutcome& FightOutcome::Of(const Component& asker) {
    World& world = asker.GetWorld();
    if (_current && &_current->GetWorld() == &world) return *_current;
    _current = world.Find<FightOutcome>(true);
    if (!_current) _current = world.CreateObject("FightOutcome").Add<FightOutcome>();
    return *_current;
}

bool FightOutcome::Decide(Verdict verdict) {
    if (_verdict != Verdict::Open || verdict == Verdict::Open) return false;
    _verdict = verdict;
    Log::Debug(verdict == Verdict::Won ? "Fight won" : "Fight lost");
    // A part waiting on an inactive object stands down too, or it would wake into a fight that is over.
    for (StandsDown* part : GetWorld().FindAll<StandsDown>(true)) part->StandDown();
    OnDecided.Raise(verdict);
    return true;
}

}  // namespace flushpoint
