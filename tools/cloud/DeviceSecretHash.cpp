/*
 * Turns a device secret into a storable slow hash and checks later secrets against it, with a
 * shortcut through memory. Hash and Matches both leave a keyed digest in the mutex-guarded map,
 * and Matches looks there before it pays for the slow verification. The mutex is held just for map
 * access, so slow hashes on several threads don't wait for each other.
 */
#include "tools/cloud/DeviceSecretHash.h"

#include <sodium.h>

#include <cstdlib>

namespace quorvel::cloud {
namespace {

// Remembered matches at most; beyond, the memory starts afresh.
constexpr std::size_t kRemembered = 200000;

}  // namespace

DeviceSecretHash::DeviceSecretHash(unsigned long long passes, std::size_t memoryBytes)
    : passes_(passes), memoryBytes_(memoryBytes) {
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure.
    if (sodium_init() < 0) std::abort();  // no usable random source: nothing could be hashed safely
    randombytes_buf(key_.data(), key_.size());
}

std::string DeviceSecretHash::Hash(const std::string& secret) {
    char text[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(text, secret.data(), secret.size(), passes_, memoryBytes_, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        return {};
    }
    Remember(text, Keyed(secret));
    return text;
}

void DeviceSecretHash::Remember(const std::string& storedHash, const Digest& digest) {
    std::lock_guard lock(mutex_);
    // The check runs before the insert, so the map never exceeds kRemembered entries; clearing it
    // costs just a new slow verification per hash.
    if (matched_.size() >= kRemembered) matched_.clear();
    matched_[storedHash] = digest;
}

DeviceSecretHash::Digest DeviceSecretHash::Keyed(const std::string& secret) const {
    Digest digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       key_.data(), key_.size());
    return digest;
}

bool DeviceSecretHash::Matches(const std::string& storedHash, const std::string& secret) {
    const Digest digest = Keyed(secret);
    {
        std::lock_guard lock(mutex_);
        auto it = matched_.find(storedHash);
        // A remembered digest settles the answer both ways: a wrong secret is refused here without
        // the slow hash.
        if (it != matched_.end()) return sodium_memcmp(it->second.data(), digest.data(), digest.size()) == 0;
    }
    if (crypto_pwhash_str_verify(storedHash.c_str(), secret.data(), secret.size()) != 0) return false;
    Remember(storedHash, digest);
    return true;
}

}  // namespace quorvel::cloud
