#pragma once

#include <gmock/gmock.h>

#include "playtest/Profiles.h"
#include "playtest/Stage.h"
#include "support/ExpectedErrors.h"

namespace flushpoint {

/// A base class, so that the content outlives the stage that plays it.
struct SandboxContent {
    Content content;
};

/// Plays scenes written inside the test, in a world without the game's services.
/// They can use the palette and what tests/content holds; add templates and animators with `content.AddFile`.
class Sandbox : public testing::Test, public SandboxContent, public Stage {
public:
    using Stage::Run;

protected:
    explicit Sandbox(const std::string& folder = ProjectFolder() + "/tests/content", const GameOptions& options = {})
        : SandboxContent{Content(folder)}, Stage(content, options) {}

    /// Adds a scene under a new name, which it gives back.
    std::string AddScene(const std::string& yaml);
    /// Loads the scene and plays its first frame.
    void Play(const std::string& yaml) { Load(AddScene(yaml)); }

    /// An object of the scene, active or not, by a path such as "Hero/Hand". A wrong path is a fault.
    Object& At(std::string_view path) { return *GetWorld().Top().Find(path); }
    template <class T>
    T& Get(std::string_view path) {
        return *At(path).Get<T>();
    }

private:
    int _scenesAdded = 0;
};

/// A sandbox whose scenes can use the shipped templates, animators, sounds and texts.
class ShippedSandbox : public Sandbox {
protected:
    ShippedSandbox() : Sandbox(ProgramFolder() + "/content") {}
};

}  // namespace flushpoint
