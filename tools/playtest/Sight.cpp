#include "playtest/Sight.h"

#include <array>

#include "engine/content/Content.h"
#include "engine/effects/Camera.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Renderer.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Floating.h"
#include "engine/ui/Slider.h"
#include "game/common/HealthHandler.h"
#include "game/common/Targets.h"
#include "game/level/bosses/BossCombatHandler.h"
#include "game/level/bosses/saw/GrobbelSawCombatHandler.h"
#include "game/level/enemies/EnemyCombatHandler.h"
#include "game/level/hero/PlayerBehaviour.h"
#include "game/level/hero/PlayerBossCombatHandler.h"
#include "game/level/hero/PlayerBossFightMovementHandler.h"
#include "game/level/hero/PlayerCombatHandler.h"
#include "game/level/input/TempInputCanvas.h"
#include "game/level/screens/DeathCanvasHandler.h"
#include "game/level/screens/WinCanvasHandler.h"
#include "game/open_world/car/CarAgentHandler.h"
#include "game/robot/enemies/OpenWorldRobotAI.h"
#include "game/robot/player/RobotBehaviour.h"
#include "game/robot/player/RobotMovementHandler.h"

namespace flushpoint {

namespace {

// The parts of one thing that are recalled apart.
enum Part : std::size_t { kPlace, kFacing, kFight, kStrike, kAlive, kPace, kBlockpost, kAim, kGauge };

/// Content marks what hurts, and the warnings of what is coming, with the tag "Danger" on a shape (its box is the
/// danger) or on a line (its band is). Each boss draws its own in its own colours, which a person soon learns.
bool IsMarked(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent().Get()) {
        if (above->Tag() == "Danger") return true;
    }
    return false;
}

/// The share that a gauge shows filled.
float Fill(const Ref<Object>& gauge) {
    const Ref<Slider> slider = gauge ? gauge->Get<Slider>() : nullptr;
    return slider && slider->maximum > 0 ? Clamp01(slider->value / slider->maximum) : 0;
}

/// Whether a health bar floats over the thing on the screen.
bool ShowsBar(const Object& thing) {
    const auto shown = [](const Floating* floating) {
        return floating->GetKind() == Floating::Kind::Bar && floating->Self().IsActive() && floating->Shown() > 0;
    };
    return std::ranges::any_of(thing.GetAllInChildren<Floating>(), shown);
}

}  // namespace

const char* NameOf(Outcome outcome) { return std::array{"won", "lost", "timeout"}[static_cast<std::size_t>(outcome)]; }

std::optional<Outcome> Sight::Ending(World& world) {
    if (world.Find<WinCanvasHandler>()) return Outcome::Won;
    if (world.Find<DeathCanvasHandler>()) return Outcome::Lost;
    const Ref<RobotBehaviour> robot = world.Find<RobotBehaviour>();
    if (!robot) return std::nullopt;
    if (!_hud) _hud = world.Top().Find("Hud");
    const Ref<Object> won = _hud ? _hud->Find("WinPanel") : nullptr;
    const Ref<Object> lost = _hud ? _hud->Find("LosePanel") : nullptr;
    // The monsters left standing when the time runs out beat it too.
    if (robot->IsDead() || (lost && lost->IsActive())) return Outcome::Lost;
    if (won && won->IsActive()) return Outcome::Won;
    return std::nullopt;
}

std::optional<Sight::Hero> Sight::SeeHero(World& world) {
    const Ref<PlayerBehaviour> hero = world.Find<PlayerBehaviour>();
    if (!hero) return std::nullopt;
    const PlayerCombatHandler& combat = hero->GetCombatHandler();
    const Ref<EnemyCombatHandler> enemy = combat.GetCurrentEnemy();
    Hero seen;
    seen.position = Late(world, hero.Get(), kPlace, std::optional(hero->Position())).value_or(hero->Position());
    seen.facing = Late(world, hero.Get(), kFacing, std::optional(hero->Rotation())).value_or(hero->Rotation());
    seen.alive = Late(world, hero.Get(), kAlive, std::optional(!hero->GetHealthHandler().IsDead())).value_or(true);
    // The fight is seen by the enemy that the hero faces.
    seen.fighting = _eyes.Notices(world, _eyes.KeyOf(enemy.Get(), kFight), enemy && combat.InCombatState());
    seen.striking = Late(world, hero.Get(), kStrike, std::optional(combat.IsAttacking())).value_or(false);
    return seen;
}

bool Sight::SeesWarningNear(World& world, float range) {
    const Ref<PlayerBehaviour> hero = world.Find<PlayerBehaviour>();
    if (!hero) return false;
    // Every warning is looked at, so that each is noticed in its own time.
    bool sees = false;
    for (const EnemyCombatHandler* enemy : world.FindAll<EnemyCombatHandler>()) {
        const Ref<Object> warning = enemy->Self().Find("Warning");
        if (!warning) continue;
        const bool near = Distance(enemy->Position(), hero->Position()) < range;
        sees = _eyes.Notices(world, warning.Get(), near && _eyes.Sees(world, *warning)) || sees;
    }
    return sees;
}

bool Sight::SeesClaw(World& world) {
    const Ref<TempInputCanvas> claw = world.Find<TempInputCanvas>();
    return _eyes.Notices(world, claw.Get(), static_cast<bool>(claw));
}

std::optional<Sight::Arena> Sight::SeeArena(World& world) {
    const Ref<PlayerBehaviour> hero = world.Find<PlayerBehaviour>();
    if (!hero) return std::nullopt;
    const Ref<BossCombatHandler> boss = hero->GetBossCombatHandler().GetBoss();
    if (!boss) return std::nullopt;
    Arena arena;
    // A person knows a boss that is only to be outlasted by the countdown over the arena, and sees the saw rest by the
    // smoke from its exhaust.
    if (!_countdown) _countdown = world.FindObject("Countdown");
    arena.canBeHurt =
        IsPerson() ? !_eyes.Notices(world, _countdown.Get(), _countdown && _countdown->IsActive()) : boss->Damageable;
    const auto* saw = dynamic_cast<const GrobbelSawCombatHandler*>(boss.Get());
    arena.isSaw = saw != nullptr;
    if (saw && !IsPerson()) arena.sawRests = saw->GetOnCooldown();
    if (saw && IsPerson()) {
        if (!_smoke) _smoke = boss->Self().Find("Smoke");
        const Ref<ParticleSystem> puffs = _smoke ? _smoke->Get<ParticleSystem>() : nullptr;
        arena.sawRests = puffs && _eyes.Notices(world, puffs.Get(), puffs->IsPlaying() && _eyes.Sees(world, *_smoke));
    }

    // While the boss has summons the hero hits only the nearest of them, and only from half as far; a person goes for
    // the nearest one in sight.
    std::vector<EnemyCombatHandler*> summons;
    for (const Ref<EnemyCombatHandler>& summon : boss->GetSummons()) {
        if (summon && _eyes.Sees(world, summon->Self(), 1)) summons.push_back(summon.Get());
    }
    const Ref<EnemyCombatHandler> summon = Nearest(summons, hero->Position());
    const Object& target = summon ? summon->Self() : boss->Self();
    const bool seen = _eyes.Sees(world, target, 1);
    if (const auto where = Late(world, &target, kPlace, seen ? std::optional(target.Position()) : std::nullopt)) {
        _target = *where;
        _targetKnown = true;
    }
    if (_targetKnown) arena.target = _target;
    arena.targetIsSummon = summon != nullptr;

    // A person learns roughly how near to stand and how fast the hero runs; near enough errs on the near side.
    const Eyes::Misjudgement judged = _eyes.Misjudges(_eyes.KeyOf(hero.Get(), kPace));
    const float reach = hero->GetBossCombatHandler().GetDistanceToAttack() * std::min(judged.scale, 1.0f);
    arena.reach = summon ? reach * 0.5f : reach;
    const float pace = hero->GetBossFightMovementHandler().Speed();
    arena.pace = Late(world, hero.Get(), kPace, std::optional(pace)).value_or(pace) * judged.scale;
    return arena;
}

std::optional<Sight::Danger> Sight::Judged(World& world, Eyes::Key key, Eyes::Key whole, Danger danger, Vec3 hero) {
    const Eyes::Misjudgement error = _eyes.Misjudges(whole);
    if (danger.isLine) {
        const Vec3 middle = (danger.from + danger.to) * 0.5f + error.offset;
        const Vec3 half = (danger.to - danger.from) * 0.5f * error.scale;
        danger.from = middle - half;
        danger.to = middle + half;
        danger.halfWidth *= error.scale;
    } else {
        danger.box = glm::translate(Mat4(1), error.offset) * danger.box * glm::scale(Mat4(1), Vec3(error.scale));
    }
    if (!IsPerson()) return danger;
    // A danger is seen where its middle, or its part nearest the hero, is in sight.
    Vec3 middle, nearest;
    if (danger.isLine) {
        middle = (danger.from + danger.to) * 0.5f;
        const Vec3 along = danger.to - danger.from;
        const float length = glm::dot(along, along);
        nearest = danger.from + along * (length > 0 ? Clamp01(glm::dot(hero - danger.from, along) / length) : 0);
    } else {
        middle = Vec3(danger.box[3]);
        const Vec3 local = Vec3(glm::inverse(danger.box) * Vec4(hero, 1));
        nearest = Vec3(danger.box * Vec4(glm::clamp(local, Vec3(-0.5f), Vec3(0.5f)), 1));
    }
    const bool seen = _eyes.Sees(world, middle + kUp * 0.1f) || _eyes.Sees(world, nearest + kUp * 0.1f);
    return _eyes.Recalls(world, key, seen ? std::optional(danger) : std::nullopt);
}

std::vector<Sight::SeenDanger> Sight::SeeDangers(World& world) {
    std::vector<SeenDanger> dangers;
    const Ref<PlayerBehaviour> hero = world.Find<PlayerBehaviour>();
    if (!hero) return dangers;
    const Vec3 here = hero->Position();
    for (const MeshRenderer* shape : world.FindAll<MeshRenderer>()) {
        if (!IsMarked(shape->Self())) continue;
        const Eyes::Key key = _eyes.KeyOf(shape);
        if (const auto seen = Judged(world, key, key, {.box = shape->ShapeMatrix()}, here)) {
            dangers.push_back({key, *seen});
        }
    }
    for (const LineRenderer* line : world.FindAll<LineRenderer>()) {
        if (!line->IsEnabled() || !IsMarked(line->Self())) continue;
        const auto place = [line](Vec3 point) { return line->local ? line->Self().TransformPoint(point) : point; };
        for (std::size_t index = 1; index < line->points.size(); ++index) {
            // A line's points may move from frame to frame, so each band goes by the line and its place in it.
            const Eyes::Key key = _eyes.KeyOf(line, index);
            const Danger band{.isLine = true,
                              .from = place(line->points[index - 1]),
                              .to = place(line->points[index]),
                              .halfWidth = line->width / 2};
            if (const auto seen = Judged(world, key, _eyes.KeyOf(line), band, here)) dangers.push_back({key, *seen});
        }
    }
    return dangers;
}

std::vector<float> Sight::WallsAhead(World& world, Vec3 from, Vec3 way, float reach) {
    if (!_place) _place = world.FindObject("Place");
    std::vector<float> walls;
    if (!_place) return walls;
    for (const RayHit& hit : world.GetPhysics().RaycastAll(from, way, reach, LayerMask::All())) {
        if (hit.collider->Self().Layer() == _place->Layer()) walls.push_back(hit.distance);
    }
    return walls;
}

std::optional<Sight::Car> Sight::SeeCar(World& world) {
    const Ref<CarAgentHandler> car = world.Find<CarAgentHandler>();
    if (!car) return std::nullopt;
    if (!_muzzle) _muzzle = world.Top().Find("Gun/Lead");
    if (!_muzzle) return std::nullopt;
    Car seen;
    seen.alive = Late(world, car.Get(), kAlive, std::optional(!car->GetHealthHandler().IsDead())).value_or(true);
    seen.heldAtBlockpost = _eyes.Notices(world, _eyes.KeyOf(car.Get(), kBlockpost), car->IsInFightMode());
    // The turret is the car's own, always in sight.
    seen.muzzle = _muzzle->Position();
    seen.aim = Late(world, _muzzle.Get(), kAim, std::optional(_muzzle->Rotation())).value_or(_muzzle->Rotation());
    return seen;
}

std::vector<Sight::Target> Sight::SeeCarTargets(World& world, bool atBlockpost, Vec3 muzzle) {
    const LayerMask bosses = world.GetContent().Layer("Boss");
    LayerMask targets = world.GetContent().Layer("Enemy");
    targets.bits |= world.GetContent().Layer("Obstacle").bits | bosses.bits;
    if (atBlockpost) targets = bosses;
    const LayerMask walls = world.GetContent().Layer("Map");
    std::vector<Target> seen;
    for (HealthHandler* health : world.FindAll<HealthHandler>()) {
        if (health->IsDead() || !targets.Has(health->Self().Layer())) continue;
        // A weak spot that is not yet open cannot be hit, but it is drawn, with its bar; it shines while it is open.
        bool shut = false;
        const Ref<Object> shine = health->Self().Find("Shine");
        if (IsPerson()) {
            shut = shine && !_eyes.Notices(world, shine.Get(), shine->IsActive());
        } else {
            const Ref<Collider> body = health->Self().Get<Collider>();
            shut = body && !body->IsEnabled();
        }
        // A person aims at the middle of the drawn part that the shots are seen to land on.
        const Ref<Collider> body = health->Self().Get<Collider>();
        const Vec3 struck = body ? body->WorldVolume().center : health->Position();
        Vec3 point = health->Position();
        float nearest = std::numeric_limits<float>::infinity();
        for (const MeshRenderer* shape : health->Self().GetAllInChildren<MeshRenderer>()) {
            const Bounds part = shape->WorldBounds();
            const Vec3 middle = (part.min + part.max) * 0.5f;
            if (Distance(middle, struck) < nearest) {
                nearest = Distance(middle, struck);
                point = middle;
            }
        }
        const Vec3 way = point - muzzle;
        const bool hidden = glm::length(way) > 0 &&
                            world.GetPhysics().Raycast(muzzle, Normalized(way), glm::length(way), walls).has_value();
        const bool shows = !hidden && _eyes.Sees(world, point);
        const Target now{.middle = point, .shines = shine && !shut, .bar = ShowsBar(health->Self())};
        if (const auto where = Late(world, health, kPlace, shows ? std::optional(now) : std::nullopt)) {
            seen.push_back(*where);
        }
    }
    return seen;
}

std::optional<Sight::Robot> Sight::SeeRobot(World& world) {
    const Ref<RobotBehaviour> robot = world.Find<RobotBehaviour>();
    if (!robot) return std::nullopt;
    if (!_hud) _hud = world.Top().Find("Hud");
    Robot seen;
    seen.position = Late(world, robot.Get(), kPlace, std::optional(robot->Position())).value_or(robot->Position());
    const Vec2 gauges(Fill(_hud ? _hud->Find("Health") : nullptr), Fill(_hud ? _hud->Find("Fuel") : nullptr));
    const Vec2 read = Late(world, robot.Get(), kGauge, std::optional(gauges)).value_or(gauges);
    seen.health = read.x;
    seen.fuel = read.y;
    return seen;
}

std::vector<Sight::Monster> Sight::SeeMonsters(World& world) {
    std::vector<Monster> seen;
    for (OpenWorldRobotAI* monster : world.FindAll<OpenWorldRobotAI>()) {
        const Ref<HealthHandler> health = monster->GetHealthHandler();
        const float fill =
            health && health->GetMaxHealth() > 0
                ? Clamp01(static_cast<float>(health->GetHealth()) / static_cast<float>(health->GetMaxHealth()))
                : 0;
        const bool shows = _eyes.Sees(world, monster->Self(), 2);
        const Monster now{.position = monster->Position(), .health = fill};
        if (const auto where = Late(world, monster, kPlace, shows ? std::optional(now) : std::nullopt)) {
            seen.push_back(*where);
        }
    }
    return seen;
}

}  // namespace flushpoint
