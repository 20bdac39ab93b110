/*
 * Keeps an event's listeners in a shared list: changes go through Editable, which copies the list
 * while CallListeners holds a share, so handlers may attach or detach during a raise.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace flushpoint {

EventBase::Listeners& EventBase::Editable() {
    if (!_listeners) {
        _listeners = std::make_shared<Listeners>();
    } else if (_listeners.use_count() > 1) {
        _listeners = std::make_shared<Listeners>(*_listeners);
    }
    return *_listeners;
}

void EventBase::Add(const Tracked* owner, Key key, bool once, Call call) {
    Listeners& listeners = Editable();
    // Entries of dead owners are cleared here, so the list does not keep growing with them.
    std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
    listeners.push_back({owner, key, once, std::move(call)});
}

void EventBase::Remove(const Tracked* owner, Key key) {
    Listeners& listeners = Editable();
    const auto found = std::ranges::find_if(
        listeners, [&](const Listener& listener) { return listener.owner.Get() == owner && listener.key == key; });
    // Only the first match goes: a method attached twice and detached once stays attached once.
    if (found != listeners.end()) listeners.erase(found);
}

void EventBase::DetachAll(const Tracked* owner) {
    std::erase_if(Editable(), [&](const Listener& listener) { return listener.owner.Get() == owner; });
}

void EventBase::CallListeners(const void* arguments) {
    const std::shared_ptr<const Listeners> attached = _listeners;
    if (!attached) return;
    const auto isOnce = [](const Listener& listener) { return listener.once; };
    // Once-listeners leave the list before any call, so a handler that raises the event again does
    // not run them twice. The copy in attached still has them for this raise.
    if (std::ranges::any_of(*attached, isOnce)) std::erase_if(Editable(), isOnce);

    for (const Listener& listener : *attached) {
        if (const Tracked* owner = listener.owner.Get()) Guard(*owner, [&] { listener.call(arguments); });
    }
}

}  // namespace flushpoint
