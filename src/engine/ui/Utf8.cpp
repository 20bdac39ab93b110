#include "engine/ui/Utf8.h"

#include <bit>

namespace flushpoint {

namespace {

constexpr char32_t kReplacement = 0xfffd;

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        if (lead < 0x80) {
            characters += lead;
            continue;
        }
        int missing = lead >= 0xc2 && lead <= 0xf4 ? std::countl_one(lead) - 1 : -1;
        char32_t character = lead & (0x3f >> std::max(missing, 0));
        // The second byte's range is what rules out overlong forms, surrogates and values beyond Unicode.
        unsigned char lowest = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
        unsigned char highest = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
        for (; missing > 0 && at < text.size(); --missing, ++at, lowest = 0x80, highest = 0xbf) {
            const auto next = static_cast<unsigned char>(text[at]);
            if (next < lowest || next > highest) break;
            character = character << 6 | (next & 0x3f);
        }
        characters += missing == 0 ? character : kReplacement;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int extra = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        text += static_cast<char>((extra == 0 ? 0 : 0xff80 >> extra) | character >> (6 * extra));
        for (int rest = extra - 1; rest >= 0; --rest)
            text += static_cast<char>(0x80 | (character >> (6 * rest) & 0x3f));
    }
    return text;
}

}  // namespace flushpoint
