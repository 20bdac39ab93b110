#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>

#include "engine/core/Ref.h"

namespace flushpoint {

/// The part of an event that does not depend on its arguments.
class EventBase : public Tracked {
public:
    /// Removes one attachment of the method.
    template <class Owner, class Method>
    void Detach(const Owner* owner, Method method) {
        Remove(owner, KeyOf(method));
    }
    void DetachAll(const Tracked* owner);

protected:
    using Key = std::array<char, 2 * sizeof(void*)>;
    using Call = std::function<void(const void* arguments)>;

    template <class Handler>
    static Key KeyOf(const Handler& handler) {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Handler>) std::memcpy(key.data(), &handler, sizeof handler);
        return key;
    }

    void Add(const Tracked* owner, Key key, bool once, Call call);
    void CallListeners(const void* arguments);

private:
    struct Listener {
        Ref<const Tracked> owner;
        Key key;
        bool once;
        Call call;
    };
    using Listeners = std::vector<Listener>;

    void Remove(const Tracked* owner, Key key);
    /// A raise under way keeps the list it began with.
    Listeners& Editable();

    std::shared_ptr<Listeners> _listeners;
};

/// Calls the listeners attached when the raise began, in order, skipping those whose owner is gone.
/// A handler is a method of its owner or a lambda; it takes the event's arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    template <class Owner, class Handler>
    void Attach(Owner* owner, Handler handler) {
        Add(owner, KeyOf(handler), false, Bind(owner, handler));
    }
    /// The attachment keeps a shared owner alive.
    template <class Owner, class Handler>
    void Attach(std::shared_ptr<Owner> owner, Handler handler) {
        Add(owner.get(), KeyOf(handler), false, Bind(owner, handler));
    }
    /// Detaches by itself at the next raise.
    template <class Owner, class Handler>
    void AttachOnce(Owner* owner, Handler handler) {
        Add(owner, KeyOf(handler), true, Bind(owner, handler));
    }

    void Raise(Args... args) {
        const Arguments arguments(args...);
        CallListeners(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Pointer, class Handler>
    static Call Bind([[maybe_unused]] Pointer owner, Handler handler) {
        // A plain handler does not need its owner, which only decides whether it is still called.
        if constexpr (!std::is_member_function_pointer_v<Handler>) {
            return [handler]([[maybe_unused]] const void* packed) {
                if constexpr (std::is_invocable_v<Handler>) {
                    handler();
                } else {
                    std::apply(handler, *static_cast<const Arguments*>(packed));
                }
            };
        } else {
            return [owner, handler]([[maybe_unused]] const void* packed) {
                if constexpr (std::is_invocable_v<Handler, Pointer>) {
                    std::invoke(handler, owner);
                } else {
                    std::apply([&](Args&... args) { std::invoke(handler, owner, args...); },
                               *static_cast<const Arguments*>(packed));
                }
            };
        }
    }
};

}  // namespace flushpoint
