#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <numbers>
#include <vector>

#include "engine/ui/Interface.h"
#include "engine/ui/Joystick.h"
#include "playtest/Pilot.h"

namespace flushpoint {

namespace {

/// Steers the hero round a boss arena with the joystick alone. It keeps moving, gets out of whatever is drawn as
/// dangerous, and stands still, which makes the hero attack, only when the boss can be hurt, is in reach and nothing
/// threatens that spot. It makes up its mind a few times a second and holds the thumb where it last chose between.
class ArenaPilot : public Pilot {
    using Danger = Sight::Danger;

    static constexpr int kFinger = 7;
    static constexpr int kHeadings = 24;
    /// How far ahead each heading is judged, in seconds.
    static constexpr std::array kLookahead{0.15f, 0.4f, 0.75f, 1.1f};
    /// The hero's half width and then some, for a person's misjudging too.
    static constexpr float kMargin = 1.5f;
    static constexpr float kKeepAway = 8.5f;
    /// Closer than its reach, so that a boss that shifts a little stays in it; a short reach, such as a summon's, is
    /// closed in on by a quarter of it at most.
    static constexpr float kCloseIn = 0.7f;
    static constexpr float kWallClearance = 1.8f;
    /// A player remembers a warning for a moment after it has gone.
    static constexpr double kMemorySeconds = 1.6;

    /// What is drawn as dangerous, and how it was seen to drift, in metres a second: a person sees a beam creep and
    /// keeps ahead of it.
    struct Moving {
        Danger danger;
        Vec3 drift{0};
    };
    struct Remembered {
        std::uint64_t source = 0;
        Moving moving;
        double forgetAt = 0;
    };
    /// Where a danger's middle was seen, over the last moments.
    struct Track {
        std::deque<std::pair<double, Vec3>> middles;
    };
    static constexpr double kDriftWindow = 0.3;
    static constexpr float kFastestDrift = 8;

    bool Applies(World& world) override {
        _joystick = world.Find<Joystick>();
        const std::optional<Sight::Hero> hero = See().SeeHero(world);
        if (!hero || !hero->alive || !_joystick) return false;
        _hero = *hero;
        _arena = See().SeeArena(world);
        return _arena.has_value();
    }

    void Act(World& world, Hands& hands) override {
        GatherDangers(world);
        if (!See().Decides(world, this)) return;
        const Vec3 here = _hero.position;
        const float speed = _arena->pace * Time::kPhysicsStep;

        if (WantsToStrike() && Threat(here, kLookahead[1]) == 0) return Steer(world, hands, std::nullopt);

        Vec3 best = _heading;
        float bestCost = std::numeric_limits<float>::infinity();
        for (int index = 0; index < kHeadings; ++index) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / kHeadings;
            const Vec3 heading(std::sin(angle), 0, std::cos(angle));
            const float cost = Cost(world, here, heading, speed);
            if (cost < bestCost) {
                bestCost = cost;
                best = heading;
            }
        }
        _heading = best;
        Steer(world, hands, best);
    }

    /// A boss that cannot be hurt is only to be outlasted; the saw has to be caught while it rests.
    bool WantsToStrike() const {
        if (!_arena->canBeHurt || !_arena->target) return false;
        if (_arena->isSaw && !_arena->sawRests) return false;
        const float closeIn = std::min(kCloseIn, _arena->reach * 0.25f);
        return Distance(Flat(_hero.position), Flat(*_arena->target)) < _arena->reach - closeIn;
    }

    float Cost(World& world, Vec3 here, Vec3 heading, float speed) {
        float cost = 0;
        for (const float seconds : kLookahead) cost += Threat(here + heading * speed * seconds, seconds) * 40;
        const float reach = speed * kLookahead.back() + kWallClearance;
        for (const float wall : See().WallsAhead(world, here + kUp, heading, reach)) cost += (reach - wall) * 25;
        const Vec3 ahead = here + heading * speed * kLookahead[1];
        if (_arena->target) cost += std::abs(Distance(Flat(ahead), Flat(*_arena->target)) - PreferredDistance()) * 1.5f;
        cost += (1 - glm::dot(heading, _heading)) * 1.2f;
        return cost;
    }

    float PreferredDistance() const {
        const bool closesIn = _arena->canBeHurt && !_arena->isSaw;
        if (closesIn || (_arena->isSaw && _arena->sawRests)) return std::max(_arena->reach - 1, 0.0f);
        return kKeepAway;
    }

    /// How deep a spot lies inside the dangers, margin included, so many seconds from now.
    float Threat(Vec3 spot, float seconds) const {
        float threat = 0;
        for (const Moving& moving : _dangers) {
            // A danger that drifts is met where it will be; the spot is moved back against its drift instead.
            const Vec3 against = spot - moving.drift * seconds;
            threat += std::max(0.0f, kMargin - DistanceTo(moving.danger, against));
        }
        return threat;
    }

    static Vec3 Middle(const Danger& danger) {
        return danger.isLine ? (danger.from + danger.to) * 0.5f : Vec3(danger.box[3]);
    }

    /// How fast the danger's middle was seen to move.
    Vec3 Drift(Eyes::Key key, const Danger& danger, double now) {
        auto& middles = _tracks[key].middles;
        middles.emplace_back(now, Middle(danger));
        while (middles.size() > 2 && middles[1].first <= now - kDriftWindow) middles.pop_front();
        const double span = now - middles.front().first;
        if (span < kDriftWindow / 2) return kZero;
        const Vec3 drift = Flat(middles.back().second - middles.front().second) / static_cast<float>(span);
        return glm::length(drift) > kFastestDrift ? kZero : drift;
    }

    static float DistanceTo(const Danger& danger, Vec3 spot) {
        if (danger.isLine) {
            const Vec3 a = Flat(danger.from), b = Flat(danger.to), p = Flat(spot);
            const Vec3 along = b - a;
            const float share =
                glm::dot(along, along) > 0 ? Clamp01(glm::dot(p - a, along) / glm::dot(along, along)) : 0;
            return std::max(0.0f, Distance(p, a + along * share) - danger.halfWidth);
        }
        const Vec3 local = Vec3(glm::inverse(danger.box) * Vec4(spot, 1));
        const Vec3 nearest = glm::clamp(local, Vec3(-0.5f), Vec3(0.5f));
        const Vec3 world = Vec3(danger.box * Vec4(nearest, 1));
        return Distance(Flat(world), Flat(spot));
    }

    /// A shape is remembered for a moment after it has gone; a line's bands are taken as they are seen.
    void GatherDangers(World& world) {
        const double now = world.GetTime().game;
        std::erase_if(_remembered, [now](const Remembered& entry) { return entry.forgetAt < now; });
        std::erase_if(_tracks, [now](const auto& entry) { return entry.second.middles.back().first < now - 1; });
        _dangers.clear();
        for (const Sight::SeenDanger& seen : See().SeeDangers(world)) {
            const Moving moving{seen.danger, Drift(seen.key, seen.danger, now)};
            if (seen.danger.isLine) {
                _dangers.push_back(moving);
            } else {
                const auto known = std::ranges::find(_remembered, seen.key.first, &Remembered::source);
                if (known != _remembered.end()) {
                    *known = {seen.key.first, moving, now + kMemorySeconds};
                } else {
                    _remembered.push_back({seen.key.first, moving, now + kMemorySeconds});
                }
            }
        }
        for (const Remembered& remembered : _remembered) _dangers.push_back(remembered.moving);
    }

    /// The joystick goes by the hero's own frame, which faces the boss.
    void Steer(World& world, Hands& hands, std::optional<Vec3> heading) {
        const std::optional<Vec2> middle = world.GetInterface().ReachablePoint(*_joystick);
        if (!heading || !middle) {
            if (std::exchange(_holding, false)) hands.Up(kFinger, _lastPixel);
            return;
        }
        // A person's thumb is a few degrees off where they mean it to go.
        const Vec3 meant = glm::angleAxis(glm::radians(See().AimError(world)), kUp) * *heading;
        const Vec3 local = glm::inverse(_hero.facing) * meant;
        const float pixels = world.GetDisplay().size.y / 720 * 90;
        const Vec2 pixel = *middle + Vec2(local.x, local.z) * pixels;
        // A person's thumb may not be ready to come down yet.
        if (!_holding && !(_holding = hands.Down(kFinger, *middle))) return;
        hands.Move(kFinger, pixel);
        _lastPixel = pixel;
    }

    Ref<Joystick> _joystick;
    Sight::Hero _hero;
    std::optional<Sight::Arena> _arena;
    std::vector<Moving> _dangers;
    std::map<Eyes::Key, Track> _tracks;
    /// The shapes by where they were, which is all that is needed of one that has gone, in the order first seen.
    std::vector<Remembered> _remembered;
    Vec3 _heading = kRight;
    Vec2 _lastPixel{0};
    bool _holding = false;
};

REGISTER_PILOT(ArenaPilot);

}  // namespace

}  // namespace flushpoint
