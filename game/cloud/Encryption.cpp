/*
 * Turns text into Base64 ciphertext under a password and back. The password is hashed into the
 * key, Run drives the cipher in either direction, and the Base64 step comes after encryption and
 * before decryption. The OpenSSL functions are reached through Crypto(), which is asked for
 * Loaded() before a key, cipher or Base64 call goes through it. Decryption and decoding report
 * failure as an empty optional, encryption as an empty string.
 */
#include "game/cloud/Encryption.h"

#include <memory>

#include "game/cloud/CryptoLibrary.h"

namespace quorvel {
namespace {

struct CipherFree {
    void operator()(EVP_CIPHER_CTX* context) const { Crypto().CIPHER_CTX_free(context); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

constexpr std::array<unsigned char, 16> kZeroVector{};

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Runs AES-256-CBC in one direction over the input; nothing when OpenSSL refuses.
std::optional<std::vector<std::uint8_t>> Run(const Encryption::Key& key, const unsigned char* input, std::size_t size,
                                             bool encrypt) {
    const CryptoLibrary& crypto = Crypto();
    if (!crypto.Loaded()) return std::nullopt;
    Cipher context(crypto.CIPHER_CTX_new());
    if (!context) return std::nullopt;
    if (crypto.CipherInit_ex(context.get(), crypto.aes_256_cbc(), nullptr, key.data(), kZeroVector.data(), encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // PKCS #7 adds 1 to 16 bytes, so one spare block is enough: 20 bytes of text give 16 from the
    // update and 16 from the final call, 32 in a buffer of 36.
    std::vector<std::uint8_t> output(size + 16);
    int written = 0;
    int last = 0;
    // An empty input skips the update; encryption then gets one block of padding from the final
    // call.
    if (size > 0 && crypto.CipherUpdate(context.get(), output.data(), &written, input, static_cast<int>(size)) != 1) {
        return std::nullopt;
    }
    // When decrypting, this is the call that fails on bad padding.
    if (crypto.CipherFinal_ex(context.get(), output.data() + written, &last) != 1) return std::nullopt;
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

std::string Encryption::Encrypt(std::string_view myPlainText, std::string_view myPassword) const {
    return DoEncryptString(myPlainText, DoConvertPasswordToKey(myPassword));
}

std::optional<std::string> Encryption::Decrypt(std::string_view myEncryptText, std::string_view myPassword) const {
    return DoDecryptString(myEncryptText, DoConvertPasswordToKey(myPassword));
}

Encryption::Key Encryption::DoConvertPasswordToKey(std::string_view myPassword) const {
    Key key{};
    unsigned int size = 0;
    // Without the library the key stays zero, and nothing can be encrypted with it.
    const CryptoLibrary& crypto = Crypto();
    // A SHA-256 digest is 32 bytes, the size of an AES-256 key, so it fills the key whole.
    if (crypto.Loaded()) crypto.Digest(myPassword.data(), myPassword.size(), key.data(), &size, crypto.sha256(), nullptr);
    return key;
}

std::string Encryption::DoEncryptString(std::string_view myPlainText, const Key& myKey) const {
    auto cipher = Run(myKey, Bytes(myPlainText), myPlainText.size(), true);
    // Encryption with a whole key cannot fail but for a lack of memory.
    return cipher ? ToBase64(*cipher) : std::string();
}

std::optional<std::string> Encryption::DoDecryptString(std::string_view cipherText, const Key& key) const {
    auto cipher = FromBase64(cipherText);
    // Padding makes even an empty text one block long, so a ciphertext is a non-zero multiple of
    // 16 bytes.
    if (!cipher || cipher->empty() || cipher->size() % 16 != 0) return std::nullopt;
    auto plain = Run(key, cipher->data(), cipher->size(), false);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

std::string Encryption::ToBase64(const std::vector<std::uint8_t>& bytes) {
    const CryptoLibrary& crypto = Crypto();
    if (!crypto.Loaded()) return {};
    // Four characters for each started group of three bytes: 16 bytes give 4 * (18 / 3) = 24.
    // EVP_EncodeBlock also writes a closing NUL, which falls on the string's own terminator and is
    // not counted in its result.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    int size = crypto.EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(size));
    return text;
}

std::optional<std::vector<std::uint8_t>> Encryption::FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    auto isAlphabet = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    };
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '=') {
            // Padding only at the very end, at most two.
            if (i + 2 < text.size()) return std::nullopt;
            // Once one is counted, only another '=' may follow: "ab=c" passes the position test
            // and is refused at 'c'.
            ++padding;
        } else if (padding > 0 || !isAlphabet(c)) {
            return std::nullopt;
        }
    }
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    if (text.empty()) return bytes;
    const CryptoLibrary& crypto = Crypto();
    if (!crypto.Loaded()) return std::nullopt;
    int size = crypto.DecodeBlock(bytes.data(), Bytes(text), static_cast<int>(text.size()));
    if (size < 0) return std::nullopt;
    // EVP_DecodeBlock counts the zero bytes that padding decodes to: 24 characters ending in "=="
    // give 18, less 2 is 16.
    bytes.resize(static_cast<std::size_t>(size) - padding);
    return bytes;
}

}  // namespace quorvel
