#include <array>
#include <map>
#include <numbers>

#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Renderer.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Joystick.h"
#include "game/common/Targets.h"
#include "game/level/bosses/BossCombatHandler.h"
#include "game/level/bosses/saw/GrobbelSawCombatHandler.h"
#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/level/hero/PlayerBehaviour.h"
#include "game/level/hero/PlayerBossCombatHandler.h"
#include "game/level/hero/PlayerBossFightMovementHandler.h"
#include "playtest/Pilot.h"

namespace flushpoint {

namespace {

/// Steers the hero round a boss arena with the joystick alone. It keeps moving, gets out of whatever the game marks
/// as dangerous, and stands still, which makes the hero attack, only when the boss can be hurt, is in reach and
/// nothing threatens that spot.
///
/// Content marks a danger with the tag "Danger" on a shape (its box is the danger) or on a line (its band is).
class ArenaPilot : public Pilot {
    static constexpr int kFinger = 7;
    static constexpr int kHeadings = 24;
    /// How far ahead each heading is judged, in seconds.
    static constexpr std::array kLookahead{0.15f, 0.4f, 0.75f, 1.1f};
    /// The hero's half width and then some.
    static constexpr float kMargin = 1.1f;
    static constexpr float kKeepAway = 8.5f;
    /// Closer than its reach, so that a boss that shifts a little stays in it.
    static constexpr float kCloseIn = 0.7f;
    static constexpr float kWallClearance = 1.8f;
    /// A player remembers a warning for a moment after it has gone.
    static constexpr double kMemorySeconds = 1.6;

    struct Danger {
        Mat4 box;  // the unit cube's way into the world
        bool isLine = false;
        Vec3 from{0}, to{0};
        float halfWidth = 0;
        double forgetAt = 0;
    };

    bool Applies(World& world) override {
        if (!_hero) _hero = world.Find<PlayerBehaviour>();
        if (!_hero) return false;
        _boss = _hero->GetBossCombatHandler().GetBoss();
        _joystick = world.Find<Joystick>();
        return _boss && _joystick && !_hero->GetHealthHandler().IsDead();
    }

    void Act(World& world, Hands& hands) override {
        if (!_place) _place = world.FindObject("Place");
        if (!_countdown) _countdown = world.FindObject("Countdown");
        GatherDangers(world);
        WatchBoss(world);
        WatchTarget(world);
        const Vec3 here = _hero->Position();
        const float speed = _hero->GetBossFightMovementHandler().Speed() * Time::kPhysicsStep;

        if (WantsToStrike() && Threat(here) == 0) return Steer(world, hands, std::nullopt);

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
        if (!CanBeHurt()) return false;
        if (IsSaw() && !_sawRests) return false;
        return Distance(Flat(_hero->Position()), Flat(TargetPosition())) < Reach() - kCloseIn;
    }

    bool IsSaw() const { return dynamic_cast<const GrobbelSawCombatHandler*>(_boss.Get()) != nullptr; }

    bool CanBeHurt() const { return _canBeHurt; }

    /// A person knows a boss that is only to be outlasted by the countdown over the arena, and sees the saw rest by
    /// the smoke from its exhaust.
    void WatchBoss(World& world) {
        Eyes& eyes = GetEyes();
        _canBeHurt = eyes.IsPerson() ? !eyes.Notices(world, _countdown.Get(), _countdown && _countdown->IsActive())
                                     : _boss->Damageable;
        const auto* saw = dynamic_cast<const GrobbelSawCombatHandler*>(_boss.Get());
        if (!saw) return;
        if (!GetEyes().IsPerson()) {
            _sawRests = saw->GetOnCooldown();
            return;
        }
        if (!_smoke) _smoke = _boss->Self().Find("Smoke");
        const Ref<ParticleSystem> puffs = _smoke ? _smoke->Get<ParticleSystem>() : nullptr;
        _sawRests =
            puffs && GetEyes().Notices(world, puffs.Get(), puffs->IsPlaying() && GetEyes().Sees(world, *_smoke));
    }

    /// While the boss has summons the hero hits only the nearest of them, and only from half as far.
    Ref<EnemyCombatHandler> NearestSummon() const { return Nearest(_boss->GetSummons(), _hero->Position()); }
    /// Where the target was seen last.
    Vec3 TargetPosition() const { return _target; }

    /// The target is where the eyes last saw it, a reaction time ago; until then, where it stands.
    void WatchTarget(World& world) {
        const Ref<EnemyCombatHandler> summon = NearestSummon();
        const Object& target = summon ? summon->Self() : _boss->Self();
        if (!std::exchange(_targetKnown, true)) _target = target.Position();
        const bool seen = GetEyes().Sees(world, target, 1);
        const auto where =
            GetEyes().Recalls(world, {&target, 0}, seen ? std::optional(target.Position()) : std::nullopt);
        if (where) _target = *where;
    }
    float Reach() const {
        const float reach = _hero->GetBossCombatHandler().GetDistanceToAttack();
        return NearestSummon() ? reach * 0.5f : reach;
    }

    float Cost(World& world, Vec3 here, Vec3 heading, float speed) const {
        float cost = 0;
        for (const float seconds : kLookahead) cost += Threat(here + heading * speed * seconds) * 40;
        const float reach = speed * kLookahead.back() + kWallClearance;
        const Vec3 eye = here + kUp;
        for (const RayHit& hit : world.GetPhysics().RaycastAll(eye, heading, reach, LayerMask::All())) {
            if (_place && hit.collider->Self().Layer() == _place->Layer()) cost += (reach - hit.distance) * 25;
        }
        const Vec3 ahead = here + heading * speed * kLookahead[1];
        const float fromBoss = Distance(Flat(ahead), Flat(TargetPosition()));
        cost += std::abs(fromBoss - PreferredDistance()) * 1.5f;
        cost += (1 - glm::dot(heading, _heading)) * 1.2f;
        return cost;
    }

    float PreferredDistance() const {
        const bool closesIn = CanBeHurt() && !IsSaw();
        if (closesIn || (IsSaw() && _sawRests)) return std::max(Reach() - 1, 0.0f);
        return kKeepAway;
    }

    /// How deep a spot lies inside the dangers, margin included.
    float Threat(Vec3 spot) const {
        float threat = 0;
        for (const Danger& danger : _dangers) threat += std::max(0.0f, kMargin - DistanceTo(danger, spot));
        return threat;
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

    void GatherDangers(World& world) {
        const double now = world.GetTime().game;
        std::erase_if(_remembered, [now](const auto& entry) { return entry.second.forgetAt < now; });
        for (const MeshRenderer* shape : world.FindAll<MeshRenderer>()) {
            if (!IsMarked(shape->Self())) continue;
            const Danger danger{.box = shape->ShapeMatrix(), .forgetAt = now + kMemorySeconds};
            if (const auto seen = Recalls(world, {shape, 0}, danger)) _remembered[shape] = *seen;
        }
        _dangers.clear();
        for (const auto& [source, danger] : _remembered) _dangers.push_back(danger);
        for (const LineRenderer* line : world.FindAll<LineRenderer>()) {
            if (!line->IsEnabled() || !IsMarked(line->Self())) continue;
            const auto place = [line](Vec3 point) { return line->local ? line->Self().TransformPoint(point) : point; };
            for (std::size_t index = 1; index < line->points.size(); ++index) {
                const Danger danger{.isLine = true,
                                    .from = place(line->points[index - 1]),
                                    .to = place(line->points[index]),
                                    .halfWidth = line->width / 2};
                // A line's points may move from frame to frame, so each band goes by the line and its place in it.
                if (const auto seen = Recalls(world, {line, index}, danger)) _dangers.push_back(*seen);
            }
        }
    }

    /// A danger is seen where its middle, or its part nearest the hero, is in sight; a person acts on where it was a
    /// reaction time ago, and does not yet know of one that has just shown.
    std::optional<Danger> Recalls(World& world, Eyes::Key source, const Danger& danger) {
        Eyes& eyes = GetEyes();
        if (!eyes.IsPerson()) return danger;
        const Vec3 middle = danger.isLine ? (danger.from + danger.to) * 0.5f : Vec3(danger.box[3]);
        const Vec3 nearest = NearestPoint(danger, _hero->Position());
        const bool seen = eyes.Sees(world, middle + kUp * 0.1f) || eyes.Sees(world, nearest);
        return eyes.Recalls(world, source, seen ? std::optional(danger) : std::nullopt);
    }

    static Vec3 NearestPoint(const Danger& danger, Vec3 spot) {
        if (danger.isLine) {
            const Vec3 along = danger.to - danger.from;
            const float length = glm::dot(along, along);
            return danger.from + along * (length > 0 ? Clamp01(glm::dot(spot - danger.from, along) / length) : 0);
        }
        const Vec3 local = Vec3(glm::inverse(danger.box) * Vec4(spot, 1));
        return Vec3(danger.box * Vec4(glm::clamp(local, Vec3(-0.5f), Vec3(0.5f)), 1)) + kUp * 0.1f;
    }

    static bool IsMarked(const Object& object) {
        for (const Object* above = &object; above; above = above->Parent().Get()) {
            if (above->Tag() == "Danger") return true;
        }
        return false;
    }

    /// The joystick goes by the hero's own frame, which faces the boss.
    void Steer(World& world, Hands& hands, std::optional<Vec3> heading) {
        const std::optional<Vec2> middle = world.GetInterface().ReachablePoint(*_joystick);
        if (!heading || !middle) {
            if (std::exchange(_holding, false)) hands.Up(kFinger, _lastPixel);
            return;
        }
        // A person's thumb is a few degrees off where they mean it to go.
        const Vec3 meant = glm::angleAxis(glm::radians(GetEyes().AimError(world)), kUp) * *heading;
        const Vec3 local = glm::inverse(_hero->Rotation()) * meant;
        const float pixels = world.GetDisplay().size.y / 720 * 90;
        const Vec2 pixel = *middle + Vec2(local.x, local.z) * pixels;
        // A person's thumb may not be ready to come down yet.
        if (!_holding && !(_holding = hands.Down(kFinger, *middle))) return;
        hands.Move(kFinger, pixel);
        _lastPixel = pixel;
    }

    Ref<PlayerBehaviour> _hero;
    Ref<BossCombatHandler> _boss;
    Ref<Joystick> _joystick;
    Ref<Object> _place;
    Ref<Object> _countdown;
    Ref<Object> _smoke;
    bool _sawRests = false;
    bool _canBeHurt = false;
    Vec3 _target{0};
    bool _targetKnown = false;
    std::vector<Danger> _dangers;
    /// The shapes by where they were, which is all that is needed of one that has gone.
    std::map<const void*, Danger> _remembered;
    Vec3 _heading = kRight;
    Vec2 _lastPixel{0};
    bool _holding = false;
};

REGISTER_PILOT(ArenaPilot);

}  // namespace

}  // namespace flushpoint
