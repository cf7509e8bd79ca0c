/*
 * Fills one process-wide table of libcrypto functions, either from the linked-in library under
 * Emscripten or by opening the shared library at run time. The first call of Crypto() runs Load,
 * and later calls return the same table. Callers ask Loaded() before using a pointer, because a
 * failed load gives a table of nulls.
 */
#include "game/cloud/CryptoLibrary.h"

#include <iostream>
#include <string>

#ifndef __EMSCRIPTEN__
#include "engine/core/SharedLibrary.h"
#endif

namespace quorvel {

namespace {

#ifdef __EMSCRIPTEN__

CryptoLibrary Load() {
    // The order must match the fields of CryptoLibrary. EVP_EncodeBlock and EVP_DecodeBlock have
    // the same signature, so swapping those two would still compile.
    return {&EVP_CIPHER_CTX_new, &EVP_CIPHER_CTX_free, &EVP_CipherInit_ex, &EVP_CipherUpdate, &EVP_CipherFinal_ex,
            &EVP_aes_256_cbc,    &EVP_Digest,          &EVP_sha256,        &EVP_EncodeBlock,  &EVP_DecodeBlock,
            &RAND_bytes};
}

#else

// The name its runtime package (libssl3) installs it under.
constexpr const char* kLibrary = "libcrypto.so.3";

CryptoLibrary Load() {
    CryptoLibrary crypto;
    std::string error;
    void* library = engine::OpenSharedLibrary(kLibrary, error);
    if (!library) {
        // The protocol is shared with the service, which has no game log to write to.
        std::cerr << error << "\n";
        return crypto;
    }
    // The chain stops at the first function not found, which leaves the table partly filled.
    const bool found = engine::FindFunction(library, "EVP_CIPHER_CTX_new", crypto.CIPHER_CTX_new) &&
                       engine::FindFunction(library, "EVP_CIPHER_CTX_free", crypto.CIPHER_CTX_free) &&
                       engine::FindFunction(library, "EVP_CipherInit_ex", crypto.CipherInit_ex) &&
                       engine::FindFunction(library, "EVP_CipherUpdate", crypto.CipherUpdate) &&
                       engine::FindFunction(library, "EVP_CipherFinal_ex", crypto.CipherFinal_ex) &&
                       engine::FindFunction(library, "EVP_aes_256_cbc", crypto.aes_256_cbc) &&
                       engine::FindFunction(library, "EVP_Digest", crypto.Digest) &&
                       engine::FindFunction(library, "EVP_sha256", crypto.sha256) &&
                       engine::FindFunction(library, "EVP_EncodeBlock", crypto.EncodeBlock) &&
                       engine::FindFunction(library, "EVP_DecodeBlock", crypto.DecodeBlock) &&
                       engine::FindFunction(library, "RAND_bytes", crypto.RAND_bytes);
    if (!found) {
        std::cerr << kLibrary << " is not usable: a function is missing\n";
        // A fresh table is returned because Loaded() looks at CIPHER_CTX_new alone, and that one
        // may already be set.
        return CryptoLibrary{};
    }
    return crypto;
}

#endif

}  // namespace

const CryptoLibrary& Crypto() {
    // Initialised once, even with several threads calling; a failed load is kept too and not tried
    // again in this process.
    static const CryptoLibrary crypto = Load();
    return crypto;
}

}  // namespace quorvel
