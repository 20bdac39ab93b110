#pragma once

#include <map>

#include "engine/physics/Collider.h"
#include "support/Sandbox.h"

namespace flushpoint {

/// Writes what happens to it into a journal, as "Object step", and runs whatever a test has hung on that entry.
class StepProbe : public Component {
public:
    static void Describe(Type<StepProbe>& type);

    void Note(const std::string& what);

    static inline std::vector<std::string> journal;
    static inline std::map<std::string, std::function<void()>> hooks;

    int number = 0;
    Ref<Object> link;
    Ref<Collider> collider;
    Prefab<StepProbe> prefab;

private:
    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void WhenStarted() override { Note("started"); }
    void EachPhysicsStep() override { NoteIfHooked("physics"); }
    void EachFrame() override { NoteIfHooked("frame"); }
    void AfterFrame() override { NoteIfHooked("after"); }
    void WhenTriggerEntered(Collider& other) override { Note("met " + other.Self().Name()); }
    void WhenTriggerLeft(Collider& other) override { Note("lost " + other.Self().Name()); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }

    /// Keeps the steps that come every frame out of the journal unless a test cares.
    void NoteIfHooked(const std::string& what);
};

class ProbeSandbox : public Sandbox {
protected:
    using Journal = std::vector<std::string>;

    void SetUp() override { StepProbe::journal.clear(); }
    void TearDown() override { StepProbe::hooks.clear(); }

    /// Plays a scene and leaves its loading out of the journal.
    void Begin(const std::string& yaml) {
        Play(yaml);
        TakeJournal();
    }
    static void On(
        const std::string& entry, std::function<void()> action = [] {}) {
        StepProbe::hooks[entry] = std::move(action);
    }
    static Journal TakeJournal() { return std::exchange(StepProbe::journal, {}); }
    StepProbe& Probe(std::string_view path) { return Get<StepProbe>(path); }
};

MATCHER_P2(IsNearPoint, point, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Distance(arg, point) <= tolerance;
}

}  // namespace flushpoint
