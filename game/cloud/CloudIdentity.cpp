/*
 * Stores the device's cloud identity as a small JSON file and converts its id and secret to and
 * from a transfer code that a player can type. Load reads and checks the file, Keep writes it back
 * through ReplaceFile, and EnsureSecret adopts a random secret only once that write has succeeded.
 * TransferCode and FromTransferCode mirror each other: bytes, two digest bytes as a check, then
 * five bits per letter. Current and Folder hold process-wide state that starts empty. Without the
 * library behind Crypto() no secret is made and no code is given out or accepted.
 */
#include "game/cloud/CloudIdentity.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/Debug.h"
#include "game/cloud/CryptoLibrary.h"
#include "game/core/AppPlatform.h"

namespace quorvel {
namespace {

using engine::Debug;
using engine::Str;

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::size_t kIdBytes = 16;
constexpr std::size_t kSecretBytes = 16;
constexpr std::size_t kCheckBytes = 2;
constexpr std::size_t kCodeBytes = kIdBytes + kSecretBytes + kCheckBytes;
// Rounds up to whole letters: 16 + 16 + 2 = 34 bytes are 272 bits, and (272 + 4) / 5 = 55 letters
// hold 275, so the last letter ends in 3 padding bits.
constexpr std::size_t kCodeLetters = (kCodeBytes * 8 + 4) / 5;

// Takes exactly bytes * 2 digits in either case and refuses the whole text at the first other
// character. Each pair gives one byte, high digit first: "4f" is 4 * 16 + 15 = 79.
std::optional<std::vector<std::uint8_t>> FromHex(const std::string& text, std::size_t bytes) {
    if (text.size() != bytes * 2) return std::nullopt;
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            return -1;
        };
        const int high = digit(text[i]);
        const int low = digit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return out;
}

std::string ToHex(const std::uint8_t* data, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        out += kDigits[data[i] >> 4];
        out += kDigits[data[i] & 15];
    }
    return out;
}

// The code's check bytes; nothing without the hashing library.
std::optional<std::array<std::uint8_t, kCheckBytes>> Check(const std::uint8_t* data, std::size_t size) {
    const CryptoLibrary& crypto = Crypto();
    if (!crypto.Loaded()) return std::nullopt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Only the first two of SHA-256's 32 bytes serve as the check, so a wrong code still matches
    // by chance about once in 65536.
    if (crypto.Digest(data, size, digest, &length, crypto.sha256(), nullptr) != 1) return std::nullopt;
    return std::array<std::uint8_t, kCheckBytes>{digest[0], digest[1]};
}

// Writes the text to the file through a temporary one renamed over it, readable by
// the owner only.
bool ReplaceFile(const std::filesystem::path& file, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::string temporary = file.string() + ".new";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // A short write counts as a failure, and fsync comes before the rename so that a crash cannot
    // leave the final name on contents that never reached the disk.
    bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0;
    // close stands to the left of && so that the descriptor is closed even after a failed write.
    ok = close(fd) == 0 && ok;
    if (ok) ok = std::rename(temporary.c_str(), file.c_str()) == 0;
    if (!ok) std::remove(temporary.c_str());
    return ok;
}

bool IsHexSecret(const std::string& text) { return FromHex(text, kSecretBytes).has_value(); }

}  // namespace

CloudIdentity CloudIdentity::Load(const std::string& configFolder) {
    const std::filesystem::path file = std::filesystem::path(configFolder) / FileName;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {};
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    CloudIdentity identity;
    // Broken JSON was parsed without exceptions into a discarded value, so is_object has to come
    // first: value() throws on anything but an object. A missing field takes its default and
    // passes; a field of the wrong type makes the whole file invalid.
    const bool valid = document.is_object() && document.value("DeviceId", nlohmann::json("")).is_string() &&
                       document.value("Secret", nlohmann::json("")).is_string() &&
                       document.value("SaveCounter", nlohmann::json(0)).is_number_integer();
    if (valid) {
        identity.DeviceId = document.value("DeviceId", "");
        identity.Secret = document.value("Secret", "");
        identity.SaveCounter = document.value("SaveCounter", std::int64_t{0});
    }
    if (!valid || (!identity.Secret.empty() && !IsHexSecret(identity.Secret)) || identity.SaveCounter < 0) {
        // The file's values are secrets: only the file is named.
        Debug::LogError(Str("Cloud identity: ", file.string(), " is damaged; the device's own id applies, without a secret"));
        return {};
    }
    return identity;
}

CloudIdentity& CloudIdentity::Current() {
    static CloudIdentity current;
    return current;
}

std::string& CloudIdentity::Folder() {
    static std::string folder;
    return folder;
}

bool CloudIdentity::Keep(const std::string& configFolder) const {
    nlohmann::json document{{"DeviceId", DeviceId}, {"Secret", Secret}, {"SaveCounter", SaveCounter}};
    const std::filesystem::path file = std::filesystem::path(configFolder) / FileName;
    // An empty folder is refused before ReplaceFile runs, since the path would then be relative to
    // the working directory.
    if (configFolder.empty() || !ReplaceFile(file, document.dump(2) + "\n")) {
        Debug::LogError(Str("Cloud identity: cannot keep it in ", file.string()));
        return false;
    }
    return true;
}

std::string CloudIdentity::EffectiveDeviceId() const {
    return DeviceId.empty() ? AppPlatform::Current().Device.UniqueIdentifier : DeviceId;
}

bool CloudIdentity::EnsureSecret(const std::string& configFolder) {
    if (!Secret.empty()) return true;
    std::array<std::uint8_t, kSecretBytes> bytes{};
    const CryptoLibrary& crypto = Crypto();
    if (!crypto.Loaded() || crypto.RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        Debug::LogError("Cloud identity: no random source for the device secret");
        return false;
    }
    // Works on a copy so that the secret enters this object only once it is on disk. After a
    // failed write Secret is still empty, and the next call tries again with new random bytes.
    CloudIdentity kept = *this;
    kept.Secret = ToHex(bytes.data(), bytes.size());
    if (!kept.Keep(configFolder)) return false;
    *this = kept;
    return true;
}

std::optional<std::string> CloudIdentity::TransferCode() const {
    // The id may be the platform's, whatever its form, so FromHex decides here whether it fits
    // into a code.
    auto id = FromHex(EffectiveDeviceId(), kIdBytes);
    auto secret = FromHex(Secret, kSecretBytes);
    if (!id || !secret) return std::nullopt;
    std::vector<std::uint8_t> bytes = *id;
    bytes.insert(bytes.end(), secret->begin(), secret->end());
    const auto check = Check(bytes.data(), bytes.size());
    if (!check) return std::nullopt;
    bytes.insert(bytes.end(), check->begin(), check->end());
    std::string letters;
    unsigned buffer = 0;
    int bits = 0;
    // Letters are cut from the top of the unread bits, and fewer than 5 bits wait between bytes. A
    // first byte of 255 gives 11111, the letter Z, and leaves 3 bits for the next round. Bits
    // already used stay in the buffer, but & 31 masks them out.
    for (std::uint8_t byte : bytes) {
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 5) {
            letters += kAlphabet[(buffer >> (bits - 5)) & 31];
            bits -= 5;
        }
    }
    // 272 bits fill 54 letters and leave 2, which are moved up over 3 zero bits to make letter 55.
    if (bits > 0) letters += kAlphabet[(buffer << (5 - bits)) & 31];
    std::string code;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (i > 0 && i % 5 == 0) code += '-';
        code += letters[i];
    }
    return code;
}

std::optional<CloudIdentity> CloudIdentity::FromTransferCode(const std::string& code) {
    std::vector<std::uint8_t> bytes;
    unsigned buffer = 0;
    int bits = 0;
    std::size_t letters = 0;
    for (char c : code) {
        if (c == ' ' || c == '-' || c == '\t' || c == '\n') continue;
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Follows toupper, so o, i and l are covered too; none of these letters is in kAlphabet.
        if (c == 'O') c = '0';
        if (c == 'I' || c == 'L') c = '1';
        const auto value = kAlphabet.find(c);
        // Letter 56 ends the decoding at once, so an overlong text cannot grow the byte list past
        // 34.
        if (value == std::string_view::npos || ++letters > kCodeLetters) return std::nullopt;
        buffer = (buffer << 5) | static_cast<unsigned>(value);
        bits += 5;
        if (bits >= 8) {
            bytes.push_back(static_cast<std::uint8_t>(buffer >> (bits - 8)));
            bits -= 8;
        }
        // Keeps just the bits not yet handed out, at most 7, so that after the last letter the
        // buffer holds the padding alone.
        buffer &= (1u << bits) - 1;
    }
    // The 3 padding bits must be zero; otherwise eight different last letters would all stand for
    // the same code.
    if (letters != kCodeLetters || bytes.size() != kCodeBytes || buffer != 0) return std::nullopt;
    const auto check = Check(bytes.data(), kIdBytes + kSecretBytes);
    if (!check || bytes[kIdBytes + kSecretBytes] != (*check)[0] || bytes[kIdBytes + kSecretBytes + 1] != (*check)[1]) {
        return std::nullopt;
    }
    CloudIdentity identity;
    // SaveCounter is not part of the code and starts at 0. The id comes out in lower case,
    // whichever case the other device used.
    identity.DeviceId = ToHex(bytes.data(), kIdBytes);
    identity.Secret = ToHex(bytes.data() + kIdBytes, kSecretBytes);
    return identity;
}

}  // namespace quorvel
