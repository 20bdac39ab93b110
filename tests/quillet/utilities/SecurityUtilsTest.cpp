/*
 * Drives encryption, key combining and key generation through the public calls. Fixed vectors pin
 * the format, so that texts made elsewhere still decrypt, and round trips cover what a fresh salt
 * makes unpredictable. Failures are told apart by a word in the CipherError message. The last test
 * changes the process environment, which is where GenerateKey finds its pass phrase.
 */
#include <cstdlib>
#include <set>

#include <gmock/gmock.h>

#include "quillet/utilities/SecurityUtils.h"

namespace Quillet::Utilities {

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Both texts were made with Python's hashlib and base64, from the salt f0 f1 ... ff.
TEST(SecurityUtils, DecryptsTextsMadeByAnotherTool) {
    EXPECT_EQ(SecurityUtils::DecryptString("8PHy8/T19vf4+fr7/P3+/7xUjs/J80KQcSOwPbsPRFK0fKg0AVIHp337pR7fybjW2myT1dLz"
                                           "RJJ2M/V3+qyPo1vCdcTX69UTjKOr",
                                           "ключ-7"),
              "Flush twice: привет, 🚽! This runs past one digest.");
    // It holds the malformed bytes 61 ff 62 e2 82.
    EXPECT_EQ(SecurityUtils::DecryptString("8PHy8/T19vf4+fr7/P3+/5vHmV4j", "ключ-7"), "a\ufffdb\ufffd");
}

TEST(SecurityUtils, EachEncryptionDiffersAndComesBack) {
    // The texts cover no bytes at all, a zero byte inside, characters of several bytes, and a
    // length of 1000.
    for (const std::string& text :
         {std::string(), std::string("a\0b", 3), std::string("Ёж 🚽"), std::string(1000, 'x')}) {
        const std::string encrypted = SecurityUtils::EncryptString(text, "key");
        EXPECT_NE(encrypted, SecurityUtils::EncryptString(text, "key"));
        // Base64 turns each three bytes, or part of three, into four characters. The empty text
        // still carries the 16 salt bytes: (16 + 0 + 2) / 3 * 4 = 24.
        EXPECT_EQ(encrypted.size(), (16 + text.size() + 2) / 3 * 4);
        EXPECT_EQ(SecurityUtils::DecryptString(encrypted, "key"), text);
    }
}

TEST(SecurityUtils, AWrongKeyGivesWrongTextAndNoError) {
    // Decryption returns normally here, so callers cannot count on an exception to learn that the
    // key was wrong.
    const std::string text = "the chips are under the lid";
    EXPECT_NE(SecurityUtils::DecryptString(SecurityUtils::EncryptString(text, "right"), "wrong"), text);
}

TEST(SecurityUtils, MalformedTextComesBackWithTheReplacementCharacter) {
    const std::string malformed =
        "a\xFF"
        "b\xE2\x82";
    EXPECT_EQ(SecurityUtils::DecryptString(SecurityUtils::EncryptString(malformed, "key"), "key"),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

TEST(SecurityUtils, RefusesBadInput) {
    // Twenty characters decode to 15 bytes, one short of the salt.
    const std::string fifteenBytes(20, 'A');
    // In turn: no padding, half the padding, a character outside the alphabet, data after the
    // padding, and a two-byte letter that brings the length to a valid 24.
    for (const char* ending : {"AA", "AA=", "A*==", "AA==AAAA", "AAé"}) {
        EXPECT_THAT([&] { SecurityUtils::DecryptString(fifteenBytes + ending, "key"); },
                    ThrowsMessage<CipherError>(HasSubstr("Base64")))
            << ending;
    }
    for (const std::string& text : {std::string(), fifteenBytes}) {
        EXPECT_THAT([&] { SecurityUtils::DecryptString(text, "key"); }, ThrowsMessage<CipherError>(HasSubstr("short")));
    }
    const SecurityUtils::Bytes two{1, 2};
    const SecurityUtils::Bytes three{3, 3, 3};
    // Data comes first and the key second. A two-byte key is refused for three bytes, while a
    // longer key is fine: 1 xor 3 is 2, and 2 xor 3 is 1.
    EXPECT_THROW(SecurityUtils::Encrypt(three, two), CipherError);
    EXPECT_EQ(SecurityUtils::Decrypt(two, three), (SecurityUtils::Bytes{2, 1}));
}

TEST(SecurityUtils, CombinesKeysByUtf16Code) {
    // Codes are added position by position and the sums written one after another in decimal: 97 +
    // 65 = 162, then 98 + 66 = 164. Where one text has run out, the first counts as 60 and the
    // second as 62, so swapping the arguments changes the result.
    const struct {
        const char *first, *second, *combined;
    } cases[] = {
        {"", "", ""},
        {"ab", "AB",
         "162"
         "164"},
        {"", "A", "125"},
        {"A", "", "127"},
        {"я", "A", "1168"},
        {"🚽", "AB",
         "55422"
         "57087"},  // The surrogates d83d and debd take a position each.
        {"🚽", "🚽",
         "110714"
         "114042"},  // Sums do not wrap at 16 bits.
    };
    for (const auto& each : cases) EXPECT_EQ(SecurityUtils::CombineKeys(each.first, each.second), each.combined);
}

TEST(SecurityUtils, RandomKeysUseTheWholeAlphabetAndDoNotRepeat) {
    const std::string key = SecurityUtils::GenerateRandomKey(10000);
    EXPECT_EQ(key.size(), 10000u);
    // With 10000 draws each of the 72 characters is expected about 139 times, so a missing one
    // means a fault and not bad luck.
    EXPECT_EQ(std::set(key.begin(), key.end()).size(), 72u);
    EXPECT_NE(SecurityUtils::GenerateRandomKey(32), SecurityUtils::GenerateRandomKey(32));
    EXPECT_EQ(SecurityUtils::GenerateRandomKey(0), "");
    EXPECT_EQ(SecurityUtils::GenerateRandomKey(-3), "");
}

TEST(SecurityUtils, ThePassPhraseComesFromTheEnvironmentAndIsNeverQuoted) {
    const char* variable = "QUILLET_CRYPTO_KEY";
    const std::string phrase = "Plunger0123456789abcdefghijklmnZ";
    setenv(variable, phrase.c_str(), 1);
    EXPECT_EQ(SecurityUtils::GenerateKey("mine"), SecurityUtils::CombineKeys("mine", phrase));

    const auto generate = [] { SecurityUtils::GenerateKey("mine"); };
    // One character too few, one too many, and the right length of 32 with a character that is
    // refused.
    for (const std::string& malformed : {phrase.substr(0, 31), phrase + "x", phrase.substr(0, 31) + "!"}) {
        setenv(variable, malformed.c_str(), 1);
        EXPECT_THAT(generate, ThrowsMessage<CipherError>(AllOf(HasSubstr(variable), Not(HasSubstr("Plunger")))));
    }
    unsetenv(variable);
    EXPECT_THAT(generate, ThrowsMessage<CipherError>(HasSubstr("QUILLET_CRYPTO_KEY is not set")));
}

}  // namespace

}  // namespace Quillet::Utilities
