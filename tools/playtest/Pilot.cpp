/*
 * Keeps the list of pilot factories and makes one pilot from each on request.
 */
#include "playtest/Pilot.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace flushpoint {

namespace {

/// In the order they registered, which is the order they are asked in.
std::vector<std::pair<std::string, Pilot::Factory>>& Factories() {
    // Built on the first call, because pilots register from static initialisers in other source
    // files, which may run before this file's own.
    static std::vector<std::pair<std::string, Pilot::Factory>> factories;
    return factories;
}

}  // namespace

bool Pilot::Register(const char* name, Factory factory) {
    if (std::ranges::count(Factories(), name, &std::pair<std::string, Factory>::first) > 0) {
        Log::FailAtStart(Concat("two pilots are registered as \"", name, "\""));
    }
    Factories().emplace_back(name, factory);
    return true;
}

std::vector<std::unique_ptr<Pilot>> Pilot::CreateAll(Sight& sight) {
    std::vector<std::unique_ptr<Pilot>> pilots;
    for (const auto& [name, create] : Factories()) {
        pilots.push_back(create());
        // Set only after construction, so a pilot's constructor must not call See.
        pilots.back()->_sight = &sight;
    }
    return pilots;
}

}  // namespace flushpoint
