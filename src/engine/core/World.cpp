/*
 * Plays the game frame by frame and owns the tree of objects under one top object. Starts,
 * removals and scene changes are queued when asked for and carried out at fixed points of
 * `Advance`, so the step lists hold still while a step runs over them. The lists by step and by
 * class keep raw pointers, which removal has to clear before the components are freed. Serial
 * numbers given on enrolment keep the order of creation.
 */
#include "engine/core/World.h"

#include <set>
#include <utility>

#include "engine/core/Component.h"

namespace flushpoint {

// `_surroundings` is declared before the generators, so the seed is read from it after the move
// has filled it. The inverted seed gives the cosmetic generator a sequence of its own.
World::World(Surroundings surroundings)
    : _surroundings(std::move(surroundings)),
      _random(_surroundings.seed),
      _cosmeticRandom(~_surroundings.seed),
      _top(std::make_unique<Object>(*this, "")) {
    _top->_active = true;
}

World::~World() { DestroyAll(); }

void World::DestroyAll() {
    // Destroy steps may put new objects at the top, so one round may not be enough.
    while (_top->ChildCount() > 0) {
        for (Object* root : _top->Children()) root->Destroy();
        RunRemovals();
    }
}

void World::Advance(float realSeconds) {
    ++_time.frame;
    _time.real += realSeconds;
    // The cap comes before the scale: a frame of 0.5 seconds at scale 2 adds 0.5 to real time but
    // 0.2 to game time. A negative scale counts as 0.
    _time.unscaledDelta = std::min(realSeconds, Time::kLongestFrame);
    _time.delta = _time.unscaledDelta * std::max(_time.scale, 0.0f);
    _time.game += _time.delta;

    BeginFrame();
    RunStarts();
    RunPhysics();
    Run<&Component::EachFrame>(Step::Frame);
    _scheduler.ResumeDue();
    MoveAgents(_time.delta);
    Run<&Component::EachAnimationStep>(Step::Animation);
    Run<&Component::AfterFrame>(Step::AfterFrame);
    _scheduler.ResumeAtEndOfFrame();
    RunRemovals();
    RunSceneLoad();
    EndFrame(realSeconds);
}

template <void (Component::*Method)()>
void World::Run(Step step) {
    StepList& list = ListOf(step);
    // Sorting waits for the step's next run, so many starts cost one sort. Serial order then runs
    // components as they were created, whatever order they started in.
    if (std::exchange(list.untidy, false)) {
        const int bit = 1 << static_cast<int>(step);
        std::erase_if(list.components, [bit](const Component* each) { return each->_stepsSatOut & bit; });
        std::ranges::sort(list.components, {}, &Component::_serial);
    }
    // Only starts and removals change the list, and neither happens inside a step.
    for (Component* component : list.components) {
        if (component->_live) Guard(*component, [component] { (component->*Method)(); });
    }
}

void World::RunStarts() {
    // A start may create objects; they start in this same pass.
    for (std::size_t index = 0; index < _pendingStarts.size(); ++index) {
        Component* component = _pendingStarts[index].Get();
        if (!component || !component->_live || component->_started || component->IsDoomed()) continue;
        component->_started = true;
        for (StepList& list : _steps) {
            list.components.push_back(component);
            list.untidy = true;
        }
        Guard(*component, [component] { component->WhenStarted(); });
    }
    _pendingStarts.clear();
}

void World::RunPhysics() {
    // Physics steps see the fixed step as their delta; the frame's own is put back below. A frame
    // of 0.05 runs two steps of 0.02 and leaves about 0.01 owing, so bodies are shown at a share
    // of about 0.5. The debt carries over to the next frame.
    const float frameDelta = std::exchange(_time.delta, Time::kPhysicsStep);
    for (_physicsDebt += frameDelta; _physicsDebt >= Time::kPhysicsStep; _physicsDebt -= Time::kPhysicsStep) {
        Run<&Component::EachPhysicsStep>(Step::Physics);
        StepPhysics();
    }
    ShowPhysics(_physicsDebt / Time::kPhysicsStep);
    _time.delta = frameDelta;
}

void World::RunRemovals() {
    // Disable steps may remove more, so go round until nothing is left.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        // Taking the queues leaves empty ones for whatever the steps below destroy, which the
        // outer loop then picks up.
        const auto objects = std::exchange(_doomedObjects, {});
        const auto loose = std::exchange(_doomedComponents, {});
        std::vector<Component*> going;
        const auto mark = [&going](Component& component) {
            // The flag lets a component through once, even if it is doomed both by itself and with
            // its object, so its destroy step cannot run twice. It also ends the loop over the
            // trees, once a pass finds nobody new.
            if (!std::exchange(component._going, true)) going.push_back(&component);
        };
        const auto markTrees = [&] {
            for (const Ref<Object>& object : objects) {
                if (!object) continue;
                for (Component* component : object->GetAllInChildren<Component>()) mark(*component);
            }
        };
        for (const Ref<Component>& component : loose) {
            if (component) mark(*component);
        }
        // Their steps may also hang more objects into the trees that are going.
        for (markTrees(); !going.empty(); markTrees()) Retire(std::exchange(going, {}));

        for (const Ref<Component>& component : loose) {
            if (!component) continue;
            std::erase_if(component->Self()._components,
                          [target = component.Get()](const auto& each) { return each.get() == target; });
        }
        for (const Ref<Object>& object : objects) {
            if (object) object->Release();
        }
    }
    _scheduler.Sweep();
}

void World::Retire(const std::vector<Component*>& components) {
    // All are refreshed before the first destroy step runs.
    for (Component* component : components) component->Refresh();
    std::set<std::type_index> types;
    for (Component* component : components) {
        if (component->_created) Guard(*component, [component] { component->WhenDestroyed(); });
        types.insert(typeid(*component));
    }
    // Routines go while their components still exist, since a coroutine's locals may refer to them
    // as they are destroyed.
    _scheduler.Sweep();

    const auto isGoing = [](const Component* component) { return component->_going; };
    // The test reads each component's flag, so the lists have to be cleared before `RunRemovals`
    // frees the components.
    for (StepList& list : _steps) std::erase_if(list.components, isGoing);
    for (const std::type_index type : types) std::erase_if(_componentsByType[type], isGoing);
}

void World::LoadScene(const std::string& name) {
    if (!HasScene(name)) throw Fault(Concat("there is no scene \"", name, "\""));
    // Only noted here, so the last valid request of a frame wins.
    _requestedScene = name;
}

void World::LoadScene(int buildIndex) {
    const std::vector<std::string>& names = SceneNames();
    if (buildIndex < 0 || buildIndex >= std::ssize(names)) throw Fault(Concat("there is no scene ", buildIndex));
    _requestedScene = names[buildIndex];
}

int World::SceneIndex() const {
    const std::vector<std::string>& names = SceneNames();
    // A scene that is not among the names gives the number of names, one past the last index.
    return static_cast<int>(std::ranges::find(names, _sceneName) - names.begin());
}

void World::RunSceneLoad() {
    if (_requestedScene.empty()) return;
    const std::string name = std::exchange(_requestedScene, {});
    std::unique_ptr<Object> scene;
    try {
        // Built before the old scene is touched, so a fault here leaves that scene running. The
        // request is already cleared and is not tried again.
        scene = Assemble(SceneBlueprint(name));
    } catch (const Fault& fault) {
        return Log::Error(fault.what());
    }

    for (Object* root : _top->Children()) {
        if (!root->_kept) root->Destroy();
    }
    RunRemovals();
    ChangeScene();
    if (!_sceneName.empty()) OnSceneUnloaded.Raise();

    _sceneName = name;
    EnrolTree(*scene);
    // The pointers are copied because adoption moves the roots away. Every root is adopted before
    // the first is activated, so creation steps can find the whole new scene.
    const std::vector<Object*> roots = scene->Children();
    for (auto& root : scene->_children) _top->Adopt(std::move(root));
    for (Object* root : roots) root->RefreshActive();
    OnSceneLoaded.Raise();
    RunRemovals();
}

Object& World::Spawn(const PrefabBase& prefab, const Placement& placement) {
    if (!prefab) throw Fault("no template is set");
    Object& parent = placement.parent ? *placement.parent : *_top;
    Object& object = parent.Adopt(Assemble(*prefab.blueprint));
    // Placed and enrolled before it is activated, so its creation steps see the final position and
    // can find it by class.
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.rotation) object.SetRotation(*placement.rotation);
    EnrolTree(object);
    object.RefreshActive();
    return object;
}

Object& World::CreateObject(std::string name) {
    Object& object = _top->Adopt(std::make_unique<Object>(*this, std::move(name)));
    object.RefreshActive();
    return object;
}

void World::Enrol(Component& component) {
    // Call it once for each component: a second call would list it twice and change its place in
    // the order.
    component._serial = ++_lastSerial;
    _componentsByType[typeid(component)].push_back(&component);
}

void World::EnrolTree(const Object& root) {
    root.Visit([this](const Object& object) {
        for (const auto& component : object._components) Enrol(*component);
    });
}

Ref<Object> World::FindObject(std::string_view name) const {
    Ref<Object> found;
    _top->Visit([&](Object& object) {
        if (object.Name() == name && object.IsActive() && !found) found = object;
    });
    return found;
}

std::vector<Component*> World::Search(bool (*isWanted)(Component*), bool includeInactive) const {
    std::vector<Component*> found;
    for (const auto& [type, components] : _componentsByType) {
        // A list holds components of exactly one class, so testing the first answers for all.
        // Sorting at the end merges the classes: serials 1, 4 and 2, 3 come out as 1, 2, 3, 4.
        if (components.empty() || !isWanted(components.front())) continue;
        for (Component* component : components) {
            if (includeInactive || component->Self().IsActive()) found.push_back(component);
        }
    }
    std::ranges::sort(found, {}, &Component::_serial);
    return found;
}

}  // namespace flushpoint
