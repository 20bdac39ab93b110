#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace Quillet::Utilities {

/// Bad input to the cipher, or a bad pass phrase setting. The message never quotes a key or a text.
struct CipherError : flushpoint::Fault {
    using Fault::Fault;
};

/// Obscures text from a casual reader. It gives NO integrity and NO strong secrecy: the keystream repeats every 32
/// bytes, so a little known text reveals the rest, and a changed message decrypts without complaint. Keep nothing
/// of value behind it.
///
/// An encrypted text is the Base64 of 16 salt bytes followed by the cipher bytes. Stored texts rely on that format,
/// so it must not change. All texts are UTF-8.
class SecurityUtils {
public:
    using Bytes = std::vector<std::uint8_t>;
    using ByteView = std::span<const std::uint8_t>;

    SecurityUtils() = delete;

    static std::string EncryptString(std::string_view plainText, std::string_view key);
    /// Throws for a text that is not Base64 or is too short to hold a salt. A wrong key only gives wrong text.
    static std::string DecryptString(std::string_view cipherText, std::string_view key);

    static Bytes GenerateSalt();
    static std::string ApplySaltToKey(std::string_view key, ByteView salt);
    /// The keystream: the key's SHA-256, repeated to the length.
    static Bytes GenerateKey(std::string_view key, std::size_t length);
    /// Throws if the keystream is shorter than the data.
    static Bytes Encrypt(ByteView data, ByteView keystream);
    static Bytes Decrypt(ByteView data, ByteView keystream) { return Encrypt(data, keystream); }

    /// Letters, digits and punctuation from the operating system's generator.
    static std::string GenerateRandomKey(int length);
    /// Combines the key with the library's pass phrase, 32 ASCII letters and digits that come from the environment
    /// variable QUILLET_CRYPTO_KEY. Throws if that is missing or malformed.
    static std::string GenerateKey(std::string_view externalKey);
    /// The sums of the two keys' UTF-16 codes, position by position, in decimal and with nothing between them.
    static std::string CombineKeys(std::string_view key1, std::string_view key2);

private:
    static std::string CryptoKey();
};

}  // namespace Quillet::Utilities
