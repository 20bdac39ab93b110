#pragma once

#include <functional>
#include <typeindex>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace flushpoint {

class Collider;
class Gizmos;
template <class T>
class Type;

/// The values of a component that a clip can animate.
enum class Channel { Color, Opacity, Value };

/// A piece of behaviour on an object. docs/architecture.md says when each step runs.
class Component : public Tracked {
public:
    /// Names the content fields, and the methods that clips and buttons may call. Subclasses hide it with their own.
    template <class T>
    static void Describe(Type<T>&) {}

    Object& Self() const { return *_object; }
    World& GetWorld() const { return _object->GetWorld(); }
    std::string Where() const override;

    bool IsEnabled() const { return _enabled; }
    /// Enabled, on an active object.
    bool IsLive() const { return _live; }
    void SetEnabled(bool enabled);
    /// Takes this one component off its object at the end of the frame.
    void Remove();
    /// Whether the removal under way takes this component with it.
    bool IsGoing() const { return _going; }
    /// Rises with the order of creation.
    std::uint64_t Serial() const { return _serial; }

    Vec3 Position() const { return _object->Position(); }
    Quat Rotation() const { return _object->Rotation(); }
    float DeltaTime() const { return GetWorld().GetTime().delta; }
    Random& GetRandom() const { return GetWorld().GetRandom(); }
    Preferences& GetPreferences() const { return GetWorld().GetPreferences(); }
    Physics& GetPhysics() const { return GetWorld().GetPhysics(); }

    /// Creates a copy at the top of the scene, where the template puts it.
    template <class T>
    Ref<T> Instantiate(const Prefab<T>& prefab) const {
        return Prefab<T>::In(GetWorld().Spawn(prefab, {}));
    }
    template <class T>
    Ref<T> Instantiate(const Prefab<T>& prefab, Object& parent) const {
        return Prefab<T>::In(GetWorld().Spawn(prefab, {.parent = &parent}));
    }
    template <class T>
    Ref<T> Instantiate(const Prefab<T>& prefab, Vec3 position, Quat rotation = kNoRotation) const {
        return Prefab<T>::In(GetWorld().Spawn(prefab, {.position = position, .rotation = rotation}));
    }

    /// Both count game time, and come to nothing if this component goes first.
    Routine CallAfter(float seconds, std::function<void()> action);
    Routine DestroyAfter(Ref<Object> object, float seconds);

    /// Wire shapes that help to place the component; `playtest --gizmos` shows them.
    virtual void DrawGizmos(Gizmos&) const {}
    /// Where a clip's track writes: three numbers for a colour, else one.
    virtual float* Animated(Channel) { return nullptr; }

protected:
    /// Attaches a method or a lambda to the event until this component is disabled.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        event.Attach(OwnerFor(handler), handler);
        _listeningTo.emplace_back(event);
    }
    /// Likewise, but only for the next raise.
    template <class... Args, class Handler>
    void ListenOnce(Event<Args...>& event, Handler handler) {
        event.AttachOnce(OwnerFor(handler), handler);
        _listeningTo.emplace_back(event);
    }
    /// Asks for `WhenMoved`.
    void WatchMoves();
    /// Lets content switch the component off with `enabled: false`.
    template <class T>
    static void DescribeEnabled(Type<T>& type) {
        type.Field("enabled", &Component::_enabled);
    }

private:
    friend class Assembler;
    friend class Object;
    friend class Physics;
    friend class Roster;
    friend class World;

    /// The fields of everything in the file are set. Throw a `Fault` to refuse them; do not touch the world.
    virtual void WhenBound() {}
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    virtual void WhenStarted() {}
    // A component that does not override one of these four is dropped from that step's list.
    virtual void EachPhysicsStep() { SitOut(World::Step::Physics); }
    virtual void EachFrame() { SitOut(World::Step::Frame); }
    virtual void EachAnimationStep() { SitOut(World::Step::Animation); }
    virtual void AfterFrame() { SitOut(World::Step::AfterFrame); }
    virtual void WhenTriggerEntered(Collider&) {}
    virtual void WhenTriggerLeft(Collider&) {}
    virtual void WhenMoved() {}
    virtual void WhenDisabled() {}
    virtual void WhenDestroyed() {}
    /// The engine's own bookkeeping while the component is live: the roster it is drawn or listed from, the physics,
    /// the navigation, its sound. `JoinEngine` runs before `WhenEnabled` and `LeaveEngine` after `WhenDisabled`, and
    /// the engine's classes make theirs final, so a subclass is free to override any step without chaining it.
    virtual void JoinEngine() {}
    virtual void LeaveEngine() {}

    template <class Method, class Subclass>
    Subclass* OwnerFor(Method Subclass::*) {
        return static_cast<Subclass*>(this);
    }
    template <class Lambda>
    Component* OwnerFor(const Lambda&) {
        return this;
    }

    void SitOut(World::Step step);
    bool IsDoomed() const;
    /// Runs whichever of the creation, enable and disable steps its state calls for.
    void Refresh();

    Object* _object = nullptr;
    bool _live = false;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _going = false;
    std::uint8_t _stepsSatOut = 0;
    std::uint32_t _rosterPlace = 0;
    std::uint64_t _serial = 0;
    std::vector<Ref<EventBase>> _listeningTo;
};

/// A component that stands on the world's roster of its kind while it is live, for those who read them every frame.
template <class T, class Base = Component>
class Listed : public Base {
public:
    /// Calls the visitor for each live one, in the order they were enabled.
    template <class Visitor>
    static void ForEach(World& world, Visitor&& visitor) {
        for (Component* member : world.RosterOf(typeid(T)).Members()) {
            if (member) visitor(static_cast<T&>(*member));
        }
    }
    /// The live one that was enabled last.
    static Ref<T> Latest(World& world) {
        Ref<T> latest;
        ForEach(world, [&latest](T& member) { latest = member; });
        return latest;
    }

protected:
    /// Which roster it joins, asked each time it comes alive.
    virtual std::type_index RosterKind() { return typeid(T); }

private:
    void JoinEngine() final {
        _roster = &this->GetWorld().RosterOf(RosterKind());
        _roster->Add(*this);
    }
    void LeaveEngine() final { std::exchange(_roster, nullptr)->Remove(*this); }

    Roster* _roster = nullptr;
};

}  // namespace flushpoint
