/*
 * Connects the world's frame steps to the subsystems that carry them out, and its questions about
 * scenes to the content. The engine owns the subsystems and hands the world plain pointers to
 * them. Preferences are saved at the end of each frame and once more on destruction.
 */
#include "engine/assembly/Engine.h"

#include <utility>

#include "engine/adverts/AdvertProvider.h"
#include "engine/audio/Audio.h"
#include "engine/content/Assembler.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Floating.h"
#include "engine/ui/Interface.h"

namespace flushpoint {

Engine::Engine(Surroundings surroundings)
    : World(std::move(surroundings)),
      _physics(std::make_unique<Physics>()),
      _navigation(std::make_unique<Navigation>()),
      _input(std::make_unique<Input>()),
      _interface(std::make_unique<Interface>(*this)),
      _audio(std::make_unique<Audio>(GetContent())),
      _localization(std::make_unique<Localization>(GetContent(), GetPreferences())) {
    // These pointers stay valid until the members are destroyed, which is after the destructor's
    // body has run.
    Attach({.physics = _physics.get(),
            .navigation = _navigation.get(),
            .input = _input.get(),
            .interface = _interface.get(),
            .audio = _audio.get(),
            .localization = _localization.get()});
}

Engine::~Engine() {
    // Must come first: objects may still use the subsystems as they go, and preferences they
    // change on the way are caught by the commit below.
    DestroyAll();
    GetPreferences().Commit();
}

void Engine::BeginFrame() {
    // Input is read first, so the interface gets this frame's events.
    _interface->Dispatch(_input->BeginFrame());
    GetAdverts().Update(*this);
}

void Engine::StepPhysics() { _physics->Step(); }

void Engine::ShowPhysics(float share) { _physics->ShowBodies(share); }

void Engine::MoveAgents(float delta) { _navigation->Advance(delta); }

// Sounds started with `outlivesScene` play on.
void Engine::ChangeScene() { _audio->StopSceneSounds(); }

void Engine::EndFrame(float realSeconds) {
    // Once everything has moved, the camera with it.
    PlaceFloating(*this);
    _audio->Advance(realSeconds);
    GetPreferences().Commit();
}

const std::vector<std::string>& Engine::SceneNames() const { return GetContent().SceneNames(); }

bool Engine::HasScene(const std::string& name) const { return GetContent().HasScene(name); }

const Blueprint& Engine::SceneBlueprint(const std::string& name) { return GetContent().Scene(name); }

std::unique_ptr<Object> Engine::Assemble(const Blueprint& blueprint) { return Assembler::Assemble(*this, blueprint); }

}  // namespace flushpoint
