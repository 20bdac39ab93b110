#include "playtest/Pilot.h"

#include <array>

namespace flushpoint {

namespace {

std::vector<Pilot::Factory>& Factories() {
    static std::vector<Pilot::Factory> factories;
    return factories;
}

}  // namespace

const char* NameOf(Outcome outcome) { return std::array{"won", "lost", "timeout"}[static_cast<std::size_t>(outcome)]; }

bool Pilot::Register(Factory factory) {
    Factories().push_back(factory);
    return true;
}

std::vector<std::unique_ptr<Pilot>> Pilot::CreateAll(Eyes& eyes) {
    std::vector<std::unique_ptr<Pilot>> pilots;
    for (const Factory create : Factories()) {
        pilots.push_back(create());
        pilots.back()->_eyes = &eyes;
    }
    return pilots;
}

}  // namespace flushpoint
