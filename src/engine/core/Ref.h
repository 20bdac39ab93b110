#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace flushpoint {

/// A mistake of code or content found at run time. It ends the callback it is thrown in, and the frame goes on.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Something whose end a `Ref` can notice.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// What an error message calls this.
    virtual std::string Where() const;

private:
    template <class>
    friend class Ref;

    static constinit inline std::vector<std::uint32_t> _generations;
    std::uint32_t _slot;
};

/// A class's name without its namespaces.
std::string NameOf(const std::type_info& type);
[[noreturn]] void ThrowEmptyRef();
void ReportFault(const std::string& where, const std::exception& fault);

/// A handle that reads empty once its target is gone. Using an empty one throws a `Fault`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (!target) return;
        _slot = static_cast<const Tracked*>(target)->_slot;
        _generation = Tracked::_generations[_slot];
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return _target && Tracked::_generations[_slot] == _generation ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyRef();
        return *target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Runs one callback of the owner, logging a fault instead of passing it on.
template <class Callback>
void Guard(const Tracked& owner, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& fault) {
        ReportFault(owner.Where(), fault);
    }
}

}  // namespace flushpoint
