#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "playtest/Hands.h"
#include "playtest/Sight.h"

namespace flushpoint {

/// Knows how to play one mode of the game. It knows the world only by its sight, and acts only with the hands; it
/// includes nothing of the game. Each loaded scene gets new pilots.
class Pilot : public Tracked {
public:
    using Factory = std::unique_ptr<Pilot> (*)();

    /// Stops the program if another pilot has the name: both would act on the same scenes.
    static bool Register(const char* name, Factory factory);
    /// They all share one sight, which outlives them.
    static std::vector<std::unique_ptr<Pilot>> CreateAll(Sight& sight);

    /// Asked each frame; the other two are called only while it holds.
    virtual bool Applies(World& world) = 0;
    virtual void Act(World& world, Hands& hands) = 0;
    /// How the game has ended, if it has.
    virtual std::optional<Outcome> Result(World&) { return std::nullopt; }

protected:
    Sight& See() const { return *_sight; }

private:
    Sight* _sight = nullptr;
};

/// Write it once, in the pilot's source file.
#define REGISTER_PILOT(Class)                               \
    [[maybe_unused]] static const bool kRegistered##Class = \
        Pilot::Register(#Class, []() -> std::unique_ptr<Pilot> { return std::make_unique<Class>(); })

}  // namespace flushpoint
