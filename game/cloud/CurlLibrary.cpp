#include "game/cloud/CurlLibrary.h"

#include <dlfcn.h>

#include "engine/core/Debug.h"

namespace quorvel {

namespace {

// The name its runtime package installs it under.
constexpr const char* kLibrary = "libcurl.so.4";

template <class F>
bool Find(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(::dlsym(library, name));
    return function != nullptr;
}

CurlLibrary Load() {
    CurlLibrary curl;
    void* library = ::dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* error = ::dlerror();
        engine::Debug::LogError(engine::Str("Cannot load ", kLibrary, ": ", error ? error : "unknown error"));
        return curl;
    }
    // Kept loaded for the rest of the process.
    const bool found = Find(library, "curl_global_init", curl.global_init) &&
                       Find(library, "curl_easy_init", curl.easy_init) &&
                       Find(library, "curl_easy_setopt", curl.easy_setopt) &&
                       Find(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                       Find(library, "curl_easy_strerror", curl.easy_strerror) &&
                       Find(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                       Find(library, "curl_multi_init", curl.multi_init) &&
                       Find(library, "curl_multi_add_handle", curl.multi_add_handle) &&
                       Find(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
                       Find(library, "curl_multi_perform", curl.multi_perform) &&
                       Find(library, "curl_multi_info_read", curl.multi_info_read) &&
                       Find(library, "curl_multi_cleanup", curl.multi_cleanup) &&
                       Find(library, "curl_slist_append", curl.slist_append) &&
                       Find(library, "curl_slist_free_all", curl.slist_free_all);
    if (!found || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        engine::Debug::LogError(engine::Str(kLibrary, " is not usable: ", found ? "it cannot be set up" : "a function is missing"));
        return CurlLibrary{};
    }
    return curl;
}

}  // namespace

bool CurlLibrary::Loaded() const {
    // Load gives every function or none.
    return global_init != nullptr;
}

const CurlLibrary& Curl() {
    static const CurlLibrary curl = Load();
    return curl;
}

}  // namespace quorvel
