#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/adverts/HouseAdverts.h"
#include "engine/assembly/Engine.h"
#include "engine/content/Content.h"
#include "engine/content/Type.h"
#include "engine/platform/Preferences.h"
#include "playtest/Hands.h"

namespace flushpoint {

struct GameOptions {
    std::string scene = "MainMenu";
    /// Written to the save before anything starts.
    std::map<std::string, Preferences::Value> prefs;
    std::uint64_t seed = 1;
    int fps = 60;
    Vec2 window{1280, 720};
    /// Without one the save is kept in memory.
    std::string saveFile;
    /// Without one the game asks a closed port of this machine.
    std::optional<Endpoint> timeServer;
    /// Without one the game shows its house adverts.
    AdvertProvider* adverts = nullptr;
};

/// An empty world with all that it needs round it, stepped by hand at a fixed frame rate.
class Stage {
public:
    Stage(Content& content, const GameOptions& options);

    World& GetWorld() { return _world; }
    Preferences& Prefs() { return *_preferences; }
    Hands& GetHands() { return _hands; }

    /// Plays one frame.
    void Step();
    /// All these seconds are the player's: they pass while the game is paused too.
    void Run(float seconds);
    /// Gives false if the time ran out first.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    /// Loads the scene and plays its first frame. Failing to is a fault.
    void Load(const std::string& scene);
    /// Taps the control and plays on until it has been let go. Gives false if it is out of reach.
    bool Tap(std::string_view path);

    template <class T>
    Ref<T> Find() {
        return _world.Find<T>();
    }
    Ref<Object> FindObject(std::string_view name) { return _world.FindObject(name); }

    /// Whether the game finds the internet reachable.
    bool online = true;
    /// Called after each frame with the milliseconds that it took to simulate.
    std::function<void(double)> afterFrame;

private:
    int _fps;
    std::unique_ptr<Preferences> _preferences;
    HouseAdverts _houseAdverts;
    Engine _world;
    Hands _hands{_world};
};

}  // namespace flushpoint
