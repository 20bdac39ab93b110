/*
 * Gives each tracked object a slot with a generation number, which its death raises so that older
 * handles read empty, and turns type names and faults into messages.
 */
#include "engine/core/Ref.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/core/Log.h"

namespace flushpoint {

namespace {

constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

Tracked::Tracked() {
    if (freeSlots.empty()) {
        _slot = static_cast<std::uint32_t>(_generations.size());
        _generations.push_back(0);
    } else {
        _slot = freeSlots.back();
        freeSlots.pop_back();
    }
}

Tracked::~Tracked() {
    // When the object in slot 3 dies at generation 0, the slot goes to 1. A later object may take
    // slot 3, yet handles made at 0 stay empty.
    ++_generations[_slot];
    freeSlots.push_back(_slot);
}

std::string Tracked::Where() const { return NameOf(typeid(*this)); }

std::string NameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first angle bracket leaves template arguments alone: a::Box<b::Item>
    // becomes Box<b::Item>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyRef() { throw Fault("used a link whose target is gone or was never set"); }

void ReportFault(const std::string& where, const std::exception& fault) {
    Log::Error(Concat(where, ": ", fault.what()));
}

}  // namespace flushpoint
