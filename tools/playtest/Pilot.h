#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "playtest/Eyes.h"
#include "playtest/Hands.h"

namespace flushpoint {

enum class Outcome { Won, Lost, Timeout };

/// "won", "lost" or "timeout".
const char* NameOf(Outcome outcome);

/// Knows how to play one mode of the game. It reads the world through its eyes, and acts only with the hands.
/// Each loaded scene gets new pilots.
class Pilot : public Tracked {
public:
    using Factory = std::unique_ptr<Pilot> (*)();

    static bool Register(Factory factory);
    /// They all look through the same eyes, which outlive them.
    static std::vector<std::unique_ptr<Pilot>> CreateAll(Eyes& eyes);

    /// Asked each frame; the other two are called only while it holds.
    virtual bool Applies(World& world) = 0;
    virtual void Act(World& world, Hands& hands) = 0;
    /// How the game has ended, if it has.
    virtual std::optional<Outcome> Result(World&) { return std::nullopt; }

protected:
    Eyes& GetEyes() const { return *_eyes; }

private:
    Eyes* _eyes = nullptr;
};

/// Write it once, in the pilot's source file.
#define REGISTER_PILOT(Class)                               \
    [[maybe_unused]] static const bool kRegistered##Class = \
        Pilot::Register([]() -> std::unique_ptr<Pilot> { return std::make_unique<Class>(); })

}  // namespace flushpoint
