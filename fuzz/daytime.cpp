// Any line from a daytime server: a date or nothing, and for a healthy line with no possible date the one documented
// exception.
#include <cstdint>
#include <stdexcept>

#include "game/menu/halloween/Daytime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        flushpoint::ParseDaytime({reinterpret_cast<const char*>(data), size});
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
