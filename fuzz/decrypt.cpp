// Any stored text under any key: a text back, or a cipher error.
#include <cstdint>
#include <string_view>

#include "quillet/utilities/SecurityUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The first byte says how much of the rest is the key.
    const std::size_t keyLength = input.empty() ? 0 : static_cast<std::uint8_t>(input[0]) % 40;
    const std::string_view rest = input.substr(input.empty() ? 0 : 1);
    const std::string_view key = rest.substr(0, keyLength);
    try {
        Quillet::Utilities::SecurityUtils::DecryptString(rest.substr(key.size()), key);
    } catch (const Quillet::Utilities::CipherError&) {
    }
    return 0;
}
