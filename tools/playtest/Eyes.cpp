#include "playtest/Eyes.h"

#include "engine/content/Content.h"
#include "engine/effects/Camera.h"
#include "engine/physics/Physics.h"

namespace flushpoint {

namespace {

/// A wall must stand at least this far before a point to hide it, so that the ground a mark lies on does not.
constexpr float kHidingDepth = 0.4f;
/// A thing that was not looked at for longer than this, between two looks, was out of sight in between.
constexpr double kLookGap = 0.1;
/// How long a person keeps one reaction time before the next is drawn.
constexpr float kShortestSpell = 0.4f;
constexpr float kLongestSpell = 1.0f;
/// The chance that a spell is a lapse, which adds about a second to the reaction.
constexpr float kLapseChance = 0.05f;
constexpr float kShortestLapse = 0.8f;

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

double Eyes::SeenMoment(double now) {
    if (now == _lastFrame) return _seenMoment;
    _lastFrame = now;
    if (now >= _nextReaction) {
        _reaction = _random.Range(static_cast<float>(_range.quickest), static_cast<float>(_range.slowest));
        if (_random.Range(0.0f, 1.0f) < kLapseChance) _reaction += _random.Range(kShortestLapse, Eyes::kLongestLapse);
        _nextReaction = now + _random.Range(kShortestSpell, kLongestSpell);
    }
    // A slower reaction drawn after a quicker one holds the view still until it has caught up, rather than show
    // again what was already seen.
    _seenMoment = std::max(_seenMoment, now - _reaction);
    // Things long out of sight are let go of, so that the memory does not fill.
    const double forgetBefore = now - _range.slowest - Eyes::kLongestLapse - 1;
    std::erase_if(_glimpses, [forgetBefore, this](const auto& entry) {
        const bool gone = entry.second.empty() || entry.second.back().at < forgetBefore;
        if (gone) _misjudgements.erase(entry.first);
        return gone;
    });
    std::erase_if(_names, [](const auto& entry) { return !entry.second.thing; });
    return _seenMoment;
}

Eyes::Key Eyes::KeyOf(const Tracked* thing, std::size_t part) {
    if (!thing) return {0, part};
    Named& name = _names[thing];
    if (name.thing.Get() != thing) name = {.thing = thing, .number = ++_lastNumber};
    return {name.number, part};
}

const std::any* Eyes::Recall(World& world, Key key, std::any shown) {
    const double now = world.GetTime().game;
    const double moment = SeenMoment(now);
    std::deque<Glimpse>& glimpses = _glimpses[key];
    glimpses.push_back({now, std::move(shown)});
    // Only the latest glimpse at or before the moment seen is still needed.
    while (glimpses.size() > 1 && glimpses[1].at <= moment) glimpses.pop_front();
    const Glimpse& seen = glimpses.front();
    if (seen.at > moment || seen.at < moment - kLookGap) return nullptr;
    return &seen.shown;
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

namespace flushpoint {

Eyes::Misjudgement Eyes::Misjudges(Key key) {
    if (!_person) return {};
    const auto known = _misjudgements.find(key);
    if (known != _misjudgements.end()) return known->second;
    const float angle = _random.Range(0.0f, 2 * kPi);
    const Misjudgement error{.scale = 1 + _random.Range(-kSizeError, kSizeError),
                             .offset = Vec3(std::sin(angle), 0, std::cos(angle)) * _random.Range(0.0f, kPlaceError)};
    return _misjudgements[key] = error;
}

bool Eyes::Decides(World& world, const Tracked* who) {
    if (!_person) return true;
    const double now = world.GetTime().game;
    double& next = _nextDecisions[KeyOf(who).first];
    if (now < next) return false;
    next = now + _random.Range(kQuickestDecision, kSlowestDecision);
    return true;
}

}  // namespace flushpoint
