#include "playtest/Eyes.h"

#include "engine/content/Content.h"
#include "engine/effects/Camera.h"
#include "engine/physics/Physics.h"

namespace flushpoint {

namespace {

/// A wall must stand at least this far before a point to hide it, so that the ground a mark lies on does not.
constexpr float kHidingDepth = 0.4f;
/// A sight that has gone for less than this is still the same sight: a blink does not start the reaction anew.
constexpr double kBlink = 0.15;

}  // namespace

bool Eyes::Sees(World& world, Vec3 point) const {
    if (!_person) return true;
    const Ref<Camera> camera = Camera::Main(world);
    if (!camera) return false;
    const Vec3 screen = camera->WorldToScreen(point);
    const Vec2 size = world.GetDisplay().size;
    if (screen.z < camera->nearPlane || screen.x < 0 || screen.y < 0 || screen.x > size.x || screen.y > size.y) {
        return false;
    }
    const Vec3 eye = camera->Self().Position();
    const float distance = Distance(eye, point);
    if (distance <= kHidingDepth) return true;
    const auto wall = world.GetPhysics().Raycast(eye, (point - eye) / distance, distance - kHidingDepth,
                                                 world.GetContent().Layer("Map"));
    return !wall.has_value();
}

bool Eyes::Sees(World& world, const Object& object, float height) const {
    if (!object.IsActive()) return false;
    const Vec3 foot = object.Position();
    return Sees(world, foot + kUp * 0.2f) || (height > 0 && Sees(world, foot + kUp * height));
}

bool Eyes::Notices(World& world, std::pair<const void*, std::size_t> thing, bool shows) {
    if (!_person) return shows;
    const double now = world.GetTime().game;
    // Things long out of sight are let go of, so that the memory does not fill.
    std::erase_if(_noticedAt, [now](const auto& entry) { return entry.second.lastSeen + kBlink < now; });
    if (!shows) return false;
    auto [entry, added] = _noticedAt.try_emplace(thing);
    if (added)
        entry->second.at =
            now + _random.Range(static_cast<float>(kQuickestReaction), static_cast<float>(kSlowestReaction));
    entry->second.lastSeen = now;
    return now >= entry->second.at;
}

float Eyes::AimError(World& world, float most) {
    if (!_person) return 0;
    const double now = world.GetTime().game;
    if (now >= _nextAimError) {
        _aimError = _random.Range(-1.0f, 1.0f);
        _nextAimError = now + _random.Range(0.5f, 1.2f);
    }
    return _aimError * most;
}

}  // namespace flushpoint
