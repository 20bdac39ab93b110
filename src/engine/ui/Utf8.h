#pragma once

#include <string>
#include <string_view>

namespace flushpoint {

/// Malformed bytes become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// The small letter of a capital in the Latin, Greek and Cyrillic alphabets; anything else as it is.
char32_t LowerCase(char32_t letter);
/// Equal once both are in small letters.
bool EqualIgnoringCase(std::string_view one, std::string_view other);

}  // namespace flushpoint
