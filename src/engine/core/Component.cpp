/*
 * Moves a component through creation, enabling and disabling. SetEnabled stores the wish, and
 * Refresh weighs it against the object's state, running the enable or disable hooks only when the
 * outcome changes. Removal and starting are queued with the world.
 */
#include "engine/core/Component.h"

namespace flushpoint {

std::string Component::Where() const { return Concat(_object->Where(), " (", NameOf(typeid(*this)), ")"); }

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Remove() { GetWorld()._doomedComponents.emplace_back(this); }

bool Component::IsDoomed() const {
    for (const Object* object = _object; object; object = object->_parent) {
        if (object->_doomed) return true;
    }
    return false;
}

void Component::Refresh() {
    if (!_created) {
        if (!_object->IsActive() || _going || IsDoomed()) return;
        // Set before the hook runs, so that a Refresh from inside WhenCreated cannot create twice.
        _created = true;
        Guard(*this, [this] { WhenCreated(); });
    }
    const bool live = _enabled && _object->IsActive() && !_going;
    if (live == _live) return;
    _live = live;
    if (live && !_started) GetWorld()._pendingStarts.emplace_back(this);
    if (!live) {
        // Listeners are detached before WhenDisabled runs, and events already gone are skipped.
        for (const Ref<EventBase>& event : std::exchange(_listeningTo, {})) {
            if (event) event->DetachAll(this);
        }
    }
    if (live) {
        JoinEngine();
        Guard(*this, [this] { WhenEnabled(); });
    } else {
        Guard(*this, [this] { WhenDisabled(); });
        LeaveEngine();
    }
}

void Component::SitOut(World::Step step) {
    // One bit for each step: a step numbered 2 sets the value 4.
    _stepsSatOut |= 1 << static_cast<int>(step);
    GetWorld().ListOf(step).untidy = true;
}

void Component::WatchMoves() { _object->_movesWatched = true; }

Routine Component::CallAfter(float seconds, std::function<void()> action) {
    co_await Delay(seconds);
    action();
}

Routine Component::DestroyAfter(Ref<Object> object, float seconds) {
    co_await Delay(seconds);
    // The object may go during the delay.
    if (object) object->Destroy();
}

}  // namespace flushpoint
