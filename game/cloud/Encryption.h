#pragma once
// Text encryption shared with the cloud-save service: AES-256-CBC under the SHA-256 of
// a password, a zero vector, PKCS #7 padding, UTF-8 plaintext and standard Base64
// ciphertext without line breaks. Equal plaintexts under one password give equal
// ciphertexts, so the service can check a request key by decrypting it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

class Encryption {
public:
    using Key = std::array<std::uint8_t, 32>;

    // The Base64 ciphertext of the text under the password.
    std::string Encrypt(std::string_view myPlainText, std::string_view myPassword) const;
    // The plaintext, or nothing when the text is not Base64, not whole blocks, or its
    // padding does not check out (usually a wrong password).
    std::optional<std::string> Decrypt(std::string_view myEncryptText, std::string_view myPassword) const;

    // SHA-256 of the password's bytes.
    Key DoConvertPasswordToKey(std::string_view myPassword) const;
    // Encrypts the text's bytes under the key and gives the Base64 text.
    std::string DoEncryptString(std::string_view myPlainText, const Key& myKey) const;
    // Decodes and decrypts; nothing on any failure, never a partial text.
    std::optional<std::string> DoDecryptString(std::string_view cipherText, const Key& key) const;

    // Standard Base64 of the bytes, "=" padded, one line.
    static std::string ToBase64(const std::vector<std::uint8_t>& bytes);
    // The bytes of a standard Base64 text; nothing for any other text (wrong alphabet,
    // length or padding, line breaks).
    static std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);
};

}  // namespace quorvel
