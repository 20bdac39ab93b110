#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// A part of the fight that stops for good once the fight is decided: a drone's fire, a boss's beams, the fight's
/// controls. The verdict stands every one of them down before anything else follows it, so none of them asks.
class StandsDown {
public:
    virtual ~StandsDown() = default;
    virtual void StandDown() = 0;
};

/// How the scene's fight has ended, if it has: the hero's side won or lost. The first verdict holds until the next
/// scene, and from then on the fight is over for everybody in it: no health changes any more, so nothing dies behind
/// an end screen, nothing is paid for such a death, and no second end screen follows the first. A hero who falls
/// after reaching the end of the route, or a robot that falls while the game slows after its win, has still won:
/// a death screen over the win screen would offer to retry a level already paid for and counted.
///
/// What follows a verdict is each mode's ending: `RouteEnding`, `ArenaEnding`, `CarEnding` and `RobotQuest`.
class FightOutcome : public Component {
public:
    enum class Verdict { Open, Won, Lost };

    /// The one of the asker's scene, made the first time anything there asks.
    static FightOutcome& Of(const Component& asker);
    static bool IsDecided(const Component& asker) { return Of(asker).GetVerdict() != Verdict::Open; }

    /// Stands down every part of the fight, then raises `OnDecided`. Gives false, and changes nothing, if the fight
    /// was decided already.
    bool Decide(Verdict verdict);
    Verdict GetVerdict() const { return _verdict; }

    /// Raised once, with the verdict.
    Event<Verdict> OnDecided;

private:
    /// Asked for at every hit, so kept at hand.
    static inline Ref<FightOutcome> _current;

    Verdict _verdict = Verdict::Open;
};

}  // namespace flushpoint
