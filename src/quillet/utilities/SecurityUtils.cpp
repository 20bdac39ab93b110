#include "quillet/utilities/SecurityUtils.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include <sodium.h>

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

namespace Quillet::Utilities {

namespace {

using Bytes = SecurityUtils::Bytes;
using ByteView = SecurityUtils::ByteView;
using flushpoint::Concat;

constexpr std::size_t kSaltSize = 16;
constexpr int kBase64Variant = sodium_base64_VARIANT_ORIGINAL;

constexpr std::string_view kKeyAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#%+-.:=?_";
constexpr std::string_view kLettersAndDigits = kKeyAlphabet.substr(0, kKeyAlphabet.find('!'));

constexpr const char* kCryptoKeyVariable = "QUILLET_CRYPTO_KEY";
constexpr std::size_t kCryptoKeyLength = 32;

// They pad the shorter of two combined keys. Changing either changes every key made so far.
constexpr char16_t kFirstKeyFill = u'<';
constexpr char16_t kSecondKeyFill = u'>';

void StartSodium() {
    if (sodium_init() < 0) throw CipherError("the cryptographic library could not start");
}

ByteView BytesOf(std::string_view text) { return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}; }

std::string ToBase64(ByteView bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), kBase64Variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), kBase64Variant);
    text.pop_back();  // The terminator.
    return text;
}

Bytes FromBase64(std::string_view text) {
    // Some versions of libsodium take bytes beyond ASCII for digits.
    const bool isAscii = std::ranges::all_of(BytesOf(text), [](std::uint8_t byte) { return byte < 0x80; });
    Bytes bytes(text.size() + 1);
    std::size_t size = 0;
    if (!isAscii || sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr,
                                      kBase64Variant) != 0) {
        throw CipherError("the encrypted text is not valid Base64");
    }
    bytes.resize(size);
    return bytes;
}

std::u16string ToUtf16(std::string_view text) {
    constexpr char32_t kBeyondBasicPlane = 0x10000;
    std::u16string codes;
    for (const char32_t character : flushpoint::DecodeUtf8(text)) {
        if (character < kBeyondBasicPlane) {
            codes += static_cast<char16_t>(character);
            continue;
        }
        const char32_t offset = character - kBeyondBasicPlane;
        codes += static_cast<char16_t>(0xd800 + (offset >> 10));
        codes += static_cast<char16_t>(0xdc00 + (offset & 0x3ff));
    }
    return codes;
}

/// Both encrypts and decrypts.
Bytes ApplyKeystream(ByteView data, std::string_view key, ByteView salt) {
    const std::string salted = SecurityUtils::ApplySaltToKey(key, salt);
    return SecurityUtils::Encrypt(data, SecurityUtils::GenerateKey(salted, data.size()));
}

}  // namespace

std::string SecurityUtils::EncryptString(std::string_view plainText, std::string_view key) {
    Bytes message = GenerateSalt();
    const Bytes cipher = ApplyKeystream(BytesOf(plainText), key, message);
    message.insert(message.end(), cipher.begin(), cipher.end());
    return ToBase64(message);
}

std::string SecurityUtils::DecryptString(std::string_view cipherText, std::string_view key) {
    const Bytes bytes = FromBase64(cipherText);
    if (bytes.size() < kSaltSize) throw CipherError("the encrypted text is too short to hold a salt");
    const ByteView message = bytes;
    const Bytes data = ApplyKeystream(message.subspan(kSaltSize), key, message.first(kSaltSize));
    // The round trip turns malformed sequences into the replacement character.
    return flushpoint::EncodeUtf8(flushpoint::DecodeUtf8(std::string(data.begin(), data.end())));
}

Bytes SecurityUtils::GenerateSalt() {
    StartSodium();
    Bytes salt(kSaltSize);
    randombytes_buf(salt.data(), salt.size());
    return salt;
}

std::string SecurityUtils::ApplySaltToKey(std::string_view key, ByteView salt) { return Concat(ToBase64(salt), key); }

Bytes SecurityUtils::GenerateKey(std::string_view key, std::size_t length) {
    StartSodium();
    std::array<std::uint8_t, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), BytesOf(key).data(), key.size());
    Bytes keystream(length);
    for (std::size_t i = 0; i < length; ++i) keystream[i] = digest[i % digest.size()];
    return keystream;
}

Bytes SecurityUtils::Encrypt(ByteView data, ByteView keystream) {
    if (keystream.size() < data.size()) throw CipherError("the keystream is shorter than the data");
    Bytes result(data.size());
    for (std::size_t i = 0; i < data.size(); ++i) result[i] = data[i] ^ keystream[i];
    return result;
}

std::string SecurityUtils::GenerateRandomKey(int length) {
    StartSodium();
    std::string key;
    for (int i = 0; i < length; ++i) key += kKeyAlphabet[randombytes_uniform(kKeyAlphabet.size())];
    return key;
}

std::string SecurityUtils::GenerateKey(std::string_view externalKey) { return CombineKeys(externalKey, CryptoKey()); }

std::string SecurityUtils::CombineKeys(std::string_view key1, std::string_view key2) {
    std::u16string first = ToUtf16(key1);
    std::u16string second = ToUtf16(key2);
    const std::size_t length = std::max(first.size(), second.size());
    first.resize(length, kFirstKeyFill);
    second.resize(length, kSecondKeyFill);
    std::string combined;
    for (std::size_t i = 0; i < length; ++i) combined += std::to_string(first[i] + second[i]);
    return combined;
}

std::string SecurityUtils::CryptoKey() {
    const char* setting = std::getenv(kCryptoKeyVariable);
    if (!setting) throw CipherError(Concat(kCryptoKeyVariable, " is not set"));
    std::string key = setting;
    if (key.size() != kCryptoKeyLength || key.find_first_not_of(kLettersAndDigits) != std::string::npos) {
        throw CipherError(Concat(kCryptoKeyVariable, " must be ", kCryptoKeyLength, " ASCII letters and digits"));
    }
    return key;
}

}  // namespace Quillet::Utilities
