#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Roster.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

namespace flushpoint {

class AdvertProvider;
class Audio;
class Content;
class Input;
class Interface;
class Localization;
class Navigation;
class Physics;
class Preferences;
struct Blueprint;
struct PrefabBase;

struct Endpoint {
    std::string host;
    int port = 0;
};

/// Everything a world takes from outside. With the same of these and the same input it plays the same game.
struct Surroundings {
    Content& content;
    Preferences& preferences;
    AdvertProvider& adverts;
    std::function<bool()> isInternetReachable;
    /// Replaces the time servers that content names.
    std::optional<Endpoint> timeServer;
    std::uint64_t seed = 1;
    bool insideEditor = false;
};

/// What the game asks of the window and learns from it.
struct Display {
    static constexpr int kLowQuality = 0;
    static constexpr int kHighQuality = 1;

    /// In pixels. Screen positions count from the bottom left.
    Vec2 size{1280, 720};
    int qualityLevel = kHighQuality;
    int targetFrameRate = 60;
};

/// The running game: its objects, its clock and the steps of a frame. It needs no window and no sound device.
///
/// It knows the engine's subsystems by name only. `Engine` (engine/assembly) builds them, and is the world the game
/// runs in: it hands them over here, plays their part of each frame and builds objects from content.
class World {
public:
    struct Placement {
        Object* parent = nullptr;
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
    };

    World(const World&) = delete;
    World& operator=(const World&) = delete;
    virtual ~World();

    /// Plays one frame that took so many real seconds.
    void Advance(float realSeconds);

    /// Replaces the scene at the end of the frame. An unknown scene is a fault.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    const std::string& SceneName() const { return _sceneName; }
    int SceneIndex() const;

    /// Creates a copy of a template. Its creation and enable steps run now, its start step later.
    Object& Spawn(const PrefabBase& prefab, const Placement& placement);
    Object& CreateObject(std::string name);
    /// The parent of everything at the top of the scene.
    Object& Top() const { return *_top; }

    /// The first active object so called.
    Ref<Object> FindObject(std::string_view name) const;
    /// In order of creation.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> all;
        const auto isWanted = [](Component* sample) { return dynamic_cast<T*>(sample) != nullptr; };
        for (Component* found : Search(isWanted, includeInactive)) all.push_back(dynamic_cast<T*>(found));
        return all;
    }
    template <class T>
    Ref<T> Find(bool includeInactive = false) const {
        const std::vector<T*> all = FindAll<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    Roster& RosterOf(std::type_index kind) { return _rosters[kind]; }

    Time& GetTime() { return _time; }
    Display& GetDisplay() { return _display; }
    Random& GetRandom() { return _random; }
    /// For what is only seen, so that adding an effect does not change how a seed plays.
    Random& GetCosmeticRandom() { return _cosmeticRandom; }
    Scheduler& GetScheduler() { return _scheduler; }
    const Surroundings& GetSurroundings() const { return _surroundings; }
    Content& GetContent() const { return _surroundings.content; }
    Preferences& GetPreferences() const { return _surroundings.preferences; }
    AdvertProvider& GetAdverts() const { return _surroundings.adverts; }
    Physics& GetPhysics() const { return *_subsystems.physics; }
    Navigation& GetNavigation() const { return *_subsystems.navigation; }
    Input& GetInput() const { return *_subsystems.input; }
    Interface& GetInterface() const { return *_subsystems.interface; }
    Audio& GetAudio() const { return *_subsystems.audio; }
    Localization& GetLocalization() const { return *_subsystems.localization; }

    /// The old scene's objects are gone.
    Event<> OnSceneUnloaded;
    /// The new scene is the active one and its objects are created, but nothing of it has started.
    Event<> OnSceneLoaded;

protected:
    /// What the world reaches through its accessors; the subsystems belong to whoever builds the world.
    struct Subsystems {
        Physics* physics = nullptr;
        Navigation* navigation = nullptr;
        Input* input = nullptr;
        Interface* interface = nullptr;
        Audio* audio = nullptr;
        Localization* localization = nullptr;
    };

    explicit World(Surroundings surroundings);
    void Attach(const Subsystems& subsystems) { _subsystems = subsystems; }
    /// Runs the disable and destroy steps of everything, while the subsystems are still there.
    void DestroyAll();

    /// The subsystems' parts of a frame, in the order they come.
    /// Hands the frame's input to the interface; the adverts catch up.
    virtual void BeginFrame() = 0;
    /// One fixed step of the simulation, after the components' physics steps.
    virtual void StepPhysics() = 0;
    /// Places bodies between the last two steps, for a frame that falls between them.
    virtual void ShowPhysics(float share) = 0;
    /// After routines resume: agents walk their paths.
    virtual void MoveAgents(float delta) = 0;
    /// The old scene's objects are gone and the new one's are not yet in.
    virtual void ChangeScene() = 0;
    /// Everything has moved: floating things are placed on the screen, sounds play out and preferences are saved.
    virtual void EndFrame(float realSeconds) = 0;

    /// In order of build index.
    virtual const std::vector<std::string>& SceneNames() const = 0;
    virtual bool HasScene(const std::string& name) const = 0;
    virtual const Blueprint& SceneBlueprint(const std::string& name) = 0;
    /// Builds the objects of a blueprint, not yet in the world.
    virtual std::unique_ptr<Object> Assemble(const Blueprint& blueprint) = 0;

private:
    friend class Component;
    friend class Object;

    enum class Step { Physics, Frame, Animation, AfterFrame };
    struct StepList {
        std::vector<Component*> components;
        bool untidy = false;
    };

    StepList& ListOf(Step step) { return _steps[static_cast<std::size_t>(step)]; }
    template <void (Component::*Method)()>
    void Run(Step step);
    void RunStarts();
    void RunPhysics();
    void RunRemovals();
    void Retire(const std::vector<Component*>& components);
    void RunSceneLoad();
    void Enrol(Component& component);
    void EnrolTree(const Object& root);
    std::vector<Component*> Search(bool (*isWanted)(Component*), bool includeInactive) const;

    Surroundings _surroundings;
    Time _time;
    Display _display;
    Random _random;
    Random _cosmeticRandom;
    Scheduler _scheduler{_time};
    Subsystems _subsystems;

    std::unique_ptr<Object> _top;
    std::string _sceneName;
    std::string _requestedScene;
    float _physicsDebt = 0;
    std::uint64_t _lastSerial = 0;
    std::array<StepList, 4> _steps;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::unordered_map<std::type_index, std::vector<Component*>> _componentsByType;
    std::unordered_map<std::type_index, Roster> _rosters;
};

}  // namespace flushpoint
