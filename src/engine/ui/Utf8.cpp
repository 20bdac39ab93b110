/*
 * Converts between UTF-8 and code points and compares texts without regard to case. Decoding never
 * fails: broken input yields replacement characters and reading goes on. Case is handled one code
 * point at a time, by ranges, and does not depend on the locale.
 */
#include "engine/ui/Utf8.h"

#include <algorithm>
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
        // Counts the bytes still to come: 0xe2 starts with three ones, so 2 are missing. Bytes
        // that cannot start a character get -1 and end up as a replacement.
        int missing = lead >= 0xc2 && lead <= 0xf4 ? std::countl_one(lead) - 1 : -1;
        // Keeps the lead's payload bits, and the max avoids a negative shift. The bytes e2 82 ac
        // give 0x2, then 0x82, then 0x20ac.
        char32_t character = lead & (0x3f >> std::max(missing, 0));
        // The second byte's range is what rules out overlong forms, surrogates and values beyond Unicode.
        unsigned char lowest = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
        unsigned char highest = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
        for (; missing > 0 && at < text.size(); --missing, ++at, lowest = 0x80, highest = 0xbf) {
            const auto next = static_cast<unsigned char>(text[at]);
            // The unfitting byte is not consumed but read again as a lead, so e2 41 gives a
            // replacement and then "A".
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
        // Shifting 0xff80 by 1, 2 or 3 leaves c0, e0 or f0 in the low byte, which the cast keeps.
        // For 0x20ac that makes the lead e2.
        text += static_cast<char>((extra == 0 ? 0 : 0xff80 >> extra) | character >> (6 * extra));
        for (int rest = extra - 1; rest >= 0; --rest)
            text += static_cast<char>(0x80 | (character >> (6 * rest) & 0x3f));
    }
    return text;
}

char32_t LowerCase(char32_t letter) {
    const auto in = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    // Where capitals and small letters alternate, the capital is the one on the even (or, when odd, the odd) place.
    const auto pairedFromEven = [&](char32_t first, char32_t last) { return in(first, last) && letter % 2 == 0; };
    const auto pairedFromOdd = [&](char32_t first, char32_t last) { return in(first, last) && letter % 2 == 1; };
    if (in(U'A', U'Z') || (in(0xc0, 0xde) && letter != 0xd7)) return letter + 0x20;
    // Must come before the paired ranges, which would turn this even value into 0x131, the dotless
    // i.
    if (letter == 0x130) return U'i';
    if (letter == 0x178) return 0xff;
    if (pairedFromEven(0x100, 0x137) || pairedFromEven(0x14a, 0x177)) return letter + 1;
    if (pairedFromOdd(0x139, 0x148) || pairedFromOdd(0x179, 0x17e)) return letter + 1;
    // Greek, with its accented capitals.
    if (letter == 0x386) return 0x3ac;
    if (in(0x388, 0x38a)) return letter + 0x25;
    if (letter == 0x38c) return 0x3cc;
    if (in(0x38e, 0x38f)) return letter + 0x3f;
    if (in(0x391, 0x3a9) && letter != 0x3a2) return letter + 0x20;
    if (letter == 0x3c2) return 0x3c3;  // the final sigma is a sigma
    // Cyrillic.
    if (in(0x400, 0x40f)) return letter + 0x50;
    if (in(0x410, 0x42f)) return letter + 0x20;
    if (pairedFromEven(0x460, 0x481) || pairedFromEven(0x48a, 0x4bf) || pairedFromEven(0x4d0, 0x52f)) return letter + 1;
    if (letter == 0x4c0) return 0x4cf;
    if (pairedFromOdd(0x4c1, 0x4ce)) return letter + 1;
    // Latin letters with marks added, as in Vietnamese and Welsh.
    if (letter == 0x1e9e) return 0xdf;
    if ((pairedFromEven(0x1e00, 0x1e95) || pairedFromEven(0x1ea0, 0x1eff))) return letter + 1;
    return letter;
}

bool EqualIgnoringCase(std::string_view one, std::string_view other) {
    // Letters are matched one to one, so "ß" does not equal "ss". Different malformed bytes can
    // compare equal, since both decode to the replacement.
    return std::ranges::equal(DecodeUtf8(one), DecodeUtf8(other), {}, LowerCase, LowerCase);
}

}  // namespace flushpoint
