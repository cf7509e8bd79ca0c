/*
 * Checks the game's encryption against the openssl command-line tool and one fixed ciphertext. The
 * helpers chain together: text is quoted for the shell, piped into openssl, and the tool's output
 * becomes the expected key or cipher. The tests then compare both directions, try wrong passwords
 * and malformed Base64, and round-trip the Base64 functions alone. Running them needs a POSIX
 * shell with openssl on its path.
 */
#include "game/cloud/Encryption.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace quorvel {
namespace {

// The hex of the bytes.
std::string Hex(const Encryption::Key& key) {
    std::string out;
    // Two hex digits and the terminating null that snprintf writes.
    char pair[3];
    for (std::uint8_t byte : key) {
        std::snprintf(pair, sizeof pair, "%02x", byte);
        out += pair;
    }
    return out;
}

// Inside single quotes the shell takes everything literally except the quote itself, so each one
// closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

// Returns the command's standard output without its trailing newlines. The exit status is not
// looked at, so a failing command shows up as a mismatch in the comparison.
std::string Shell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "<the shell did not run>";
    std::string out;
    std::array<char, 256> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    pclose(pipe);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// The command-line tool's SHA-256 of the password, in hex.
std::string OpensslKey(const std::string& password) {
    std::string line = Shell("printf '%s' " + Quoted(password) + " | openssl dgst -sha256 -hex");
    // The digest is the last word of the line, after a label. With no space, rfind gives npos and
    // adding 1 wraps to 0, which keeps the whole line.
    return line.substr(line.rfind(' ') + 1);
}

// What the command-line tool makes of the plaintext under the password with the same
// scheme: AES-256-CBC, key = SHA-256 of the password, zero vector, PKCS #7, Base64.
std::string OpensslEncrypt(const std::string& plain, const std::string& password) {
    // -K takes the raw key in hex, so the tool derives nothing and adds no salt; -A keeps the
    // Base64 on one line.
    return Shell("printf '%s' " + Quoted(plain) + " | openssl enc -aes-256-cbc -K " + OpensslKey(password) +
                 " -iv 00000000000000000000000000000000 -base64 -A");
}

struct Vector {
    const char* Plain;
    const char* Password;
    const char* Cipher;  // fixed, as the command-line tool gives it
    std::size_t Length;  // Base64 characters
};

// Padding always adds 1 to 16 bytes: 0 bytes of text become 16 and 24 characters, 16 become 32 and
// 44, 36 become 48 and 64. A null Cipher or a zero Length skips that check.
const Vector kVectors[] = {
    {"", "harbourly", nullptr, 24},
    {"BellTower-2026", "harbourly", "KGskb0EI6ApzTsGoeFOp6w==", 24},
    {"0123456789abcdef", "harbourly", nullptr, 44},
    {"bd74dd19-6008-47c9-967f-ddb8d90e42ab", "BellTower-2026", nullptr, 64},
    {"Jüri läheb sadamasse — 港へ行く", "pässwörd", nullptr, 0},
};

TEST(Encryption, MatchesTheCommandLineToolOnFixedVectors) {
    Encryption encryption;
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.Plain);
        EXPECT_EQ(Hex(encryption.DoConvertPasswordToKey(v.Password)), OpensslKey(v.Password));
        const std::string cipher = encryption.Encrypt(v.Plain, v.Password);
        EXPECT_EQ(cipher, OpensslEncrypt(v.Plain, v.Password));
        if (v.Cipher) {
            EXPECT_EQ(cipher, v.Cipher);
        }
        if (v.Length) {
            EXPECT_EQ(cipher.size(), v.Length);
        }
        EXPECT_EQ(encryption.Decrypt(cipher, v.Password), std::optional<std::string>(v.Plain));
    }
}

TEST(Encryption, DecryptsWhatTheCommandLineToolEncrypted) {
    Encryption encryption;
    const std::string cipher = OpensslEncrypt("the harbour at night", "harbourly");
    EXPECT_EQ(encryption.Decrypt(cipher, "harbourly"), std::optional<std::string>("the harbour at night"));
}

TEST(Encryption, AWrongPasswordNeverGivesThePlaintext) {
    Encryption encryption;
    const std::string cipher = encryption.Encrypt("bd74dd19-6008-47c9-967f-ddb8d90e42ab", "harbourly");
    // A wrong key can still leave valid padding by chance, so the test asks for a different
    // result, not for an empty one.
    for (const char* wrong : {"harbourlz", "", "Harbourly", "harbourly "}) {
        auto plain = encryption.Decrypt(cipher, wrong);
        EXPECT_NE(plain, std::optional<std::string>("bd74dd19-6008-47c9-967f-ddb8d90e42ab")) << wrong;
    }
}

TEST(Encryption, RefusesTextsThatAreNotWholeBase64Blocks) {
    Encryption encryption;
    const auto key = encryption.DoConvertPasswordToKey("harbourly");
    const char* bad[] = {
        "",                          // no block at all
        "KGskb0EI6ApzTsGoeFOp6w=",   // Base64 of the wrong length
        "KGskb0EI6ApzTsGoeFOp6w=x",  // padding in the middle
        "KGskb0EI6ApzTsGo\neFOp6w==",  // a line break
        "KGskb0EI6ApzTsGoeFOp-w==",  // the URL alphabet
        "QUJD",                      // 3 bytes: not a whole block
    };
    for (const char* text : bad) EXPECT_FALSE(encryption.DoDecryptString(text, key).has_value()) << text;
}

TEST(Encryption, Base64RoundTripsEveryLength) {
    std::vector<std::uint8_t> bytes;
    // The check runs before the push, so sizes 0 to 39 are covered, the empty one included, with
    // every remainder modulo 3.
    for (int size = 0; size < 40; ++size) {
        EXPECT_EQ(Encryption::FromBase64(Encryption::ToBase64(bytes)), bytes) << size;
        bytes.push_back(static_cast<std::uint8_t>(size * 37 + 11));
    }
}

}  // namespace
}  // namespace quorvel
