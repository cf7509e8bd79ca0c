#pragma once
// OpenSSL's libcrypto, for the cloud protocol's encryption and the cloud identity's
// secret and check, loaded when it is first used rather than when the program starts:
// only copying progress to or from the cloud needs it, and most sessions never do. In the browser the library is linked in and
// the functions are its own.

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace quorvel {

// The functions of libcrypto the cloud client calls, under their names without the
// "EVP_" in front.
struct CryptoLibrary {
    decltype(&EVP_CIPHER_CTX_new) CIPHER_CTX_new = nullptr;
    decltype(&EVP_CIPHER_CTX_free) CIPHER_CTX_free = nullptr;
    decltype(&EVP_CipherInit_ex) CipherInit_ex = nullptr;
    decltype(&EVP_CipherUpdate) CipherUpdate = nullptr;
    decltype(&EVP_CipherFinal_ex) CipherFinal_ex = nullptr;
    decltype(&EVP_aes_256_cbc) aes_256_cbc = nullptr;
    decltype(&EVP_Digest) Digest = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&EVP_EncodeBlock) EncodeBlock = nullptr;
    decltype(&EVP_DecodeBlock) DecodeBlock = nullptr;
    decltype(&::RAND_bytes) RAND_bytes = nullptr;

    // True when the library was loaded: then every function is there.
    bool Loaded() const { return CIPHER_CTX_new != nullptr; }
};

// The library, loaded by the first call; every function is null when it could not be
// loaded, and the reason was written to the standard error once.
const CryptoLibrary& Crypto();

}  // namespace quorvel
