#include "playtest/Hands.h"
#include "playtest/Pilot.h"

namespace flushpoint {
namespace {

/// Fights along a route as a fair player would: it taps a few times a second and blocks when it sees a warning.
/// It also knows how route and boss levels end.
class RoutePilot : public Pilot {
    static constexpr float kSecondsBetweenTaps = 0.2f;
    /// In a crowd somebody is always winding up, so sooner or later it has to take a hit to deal one.
    static constexpr float kLongestBlock = 1;
    static constexpr float kThreatRange = 4;

    bool Applies(World& world) override { return See().SeeHero(world).has_value(); }

    void Act(World& world, Hands& hands) override {
        const float delta = world.GetTime().delta;
        const bool fighting = See().SeeHero(world)->fighting;
        const bool warned = See().SeesWarningNear(world, kThreatRange);
        const bool clawed = See().SeesClaw(world);
        const bool blocks = fighting && _blockedFor < kLongestBlock && warned;
        if (blocks) _blockedFor += delta;
        // A person makes up their mind to block or let go a few times a second.
        if (See().Decides(world, this)) _blocking = blocks;
        hands.HoldKey("K", _blocking);
        _sinceTap += delta;
        if (_sinceTap < kSecondsBetweenTaps) return;
        _sinceTap = 0;

        if (clawed) {
            hands.TapAt(world.GetDisplay().size / 2.0f);
        } else if (fighting && !_blocking) {
            hands.Tap("Attack");
            _blockedFor = 0;
        }
    }

    std::optional<Outcome> Result(World& world) override { return See().Ending(world); }

    float _sinceTap = 0;
    float _blockedFor = 0;
    bool _blocking = false;
};

REGISTER_PILOT(RoutePilot);

}  // namespace
}  // namespace flushpoint
