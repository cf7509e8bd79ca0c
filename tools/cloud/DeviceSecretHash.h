#pragma once
// The slow hash that binds a save to its device's secret: Argon2id (libsodium's text
// form, with its salt and parameters) is all the service stores. Checking a secret
// costs the hash's time and memory at most once per stored hash and process: a secret
// that matched (or was just hashed) is remembered as a keyed digest under a key made at random for this
// process, so a player's later requests cost microseconds and nothing that could be
// checked outside the process is kept.

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace quorvel::cloud {

class DeviceSecretHash {
public:
    // Argon2id's passes and memory (OWASP's least recommended: 2 passes, 19 MiB).
    explicit DeviceSecretHash(unsigned long long passes = 2, std::size_t memoryBytes = 19u << 20);

    // A new hash of the secret (a fresh salt each time); empty when the hash could not
    // be made (out of memory).
    std::string Hash(const std::string& secret);
    // Whether the secret is the one the stored hash was made of.
    bool Matches(const std::string& storedHash, const std::string& secret);

private:
    using Digest = std::array<std::uint8_t, 32>;
    Digest Keyed(const std::string& secret) const;
    void Remember(const std::string& storedHash, const Digest& digest);

    unsigned long long passes_;
    std::size_t memoryBytes_;
    std::array<std::uint8_t, 32> key_{};
    std::mutex mutex_;
    // Stored hash → the keyed digest of the secret that matched it.
    std::unordered_map<std::string, Digest> matched_;
};

}  // namespace quorvel::cloud
