#pragma once

#include <memory>

#include "engine/core/World.h"

namespace flushpoint {

/// The world the game runs in, with every subsystem of the engine in it. It ties them together: it builds them from
/// the surroundings, plays their parts of each frame where the world's steps leave room for them, and builds objects
/// from content. Nothing below it knows more than one subsystem.
class Engine final : public World {
public:
    explicit Engine(Surroundings surroundings);
    /// Runs the disable and destroy steps of everything while the subsystems are still there, and saves.
    ~Engine() override;

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

private:
    void BeginFrame() override;
    void StepPhysics() override;
    void ShowPhysics(float share) override;
    void MoveAgents(float delta) override;
    void ChangeScene() override;
    void EndFrame(float realSeconds) override;
    const std::vector<std::string>& SceneNames() const override;
    bool HasScene(const std::string& name) const override;
    const Blueprint& SceneBlueprint(const std::string& name) override;
    std::unique_ptr<Object> Assemble(const Blueprint& blueprint) override;

    std::unique_ptr<Physics> _physics;
    std::unique_ptr<Navigation> _navigation;
    std::unique_ptr<Input> _input;
    std::unique_ptr<Interface> _interface;
    std::unique_ptr<Audio> _audio;
    std::unique_ptr<Localization> _localization;
};

}  // namespace flushpoint
