/*
 * Binds libcurl at run time into one table of function pointers shared by the whole process. The
 * first call of Curl() runs Load, which opens the library, looks up the functions and then runs
 * curl's global setup; later calls return the same table. Callers ask Loaded() before calling
 * through it, because a failed load gives a table of nulls.
 */
#include "game/cloud/CurlLibrary.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SharedLibrary.h"

namespace quorvel {

namespace {

// The name its runtime package installs it under.
constexpr const char* kLibrary = "libcurl.so.4";

CurlLibrary Load() {
    CurlLibrary curl;
    std::string error;
    void* library = engine::OpenSharedLibrary(kLibrary, error);
    if (!library) {
        engine::Debug::LogError(error);
        return curl;
    }
    // Kept loaded for the rest of the process.
    const bool found = engine::FindFunction(library, "curl_global_init", curl.global_init) &&
                       engine::FindFunction(library, "curl_easy_init", curl.easy_init) &&
                       engine::FindFunction(library, "curl_easy_setopt", curl.easy_setopt) &&
                       engine::FindFunction(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                       engine::FindFunction(library, "curl_easy_strerror", curl.easy_strerror) &&
                       engine::FindFunction(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                       engine::FindFunction(library, "curl_multi_init", curl.multi_init) &&
                       engine::FindFunction(library, "curl_multi_add_handle", curl.multi_add_handle) &&
                       engine::FindFunction(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
                       engine::FindFunction(library, "curl_multi_perform", curl.multi_perform) &&
                       engine::FindFunction(library, "curl_multi_info_read", curl.multi_info_read) &&
                       engine::FindFunction(library, "curl_multi_cleanup", curl.multi_cleanup) &&
                       engine::FindFunction(library, "curl_slist_append", curl.slist_append) &&
                       engine::FindFunction(library, "curl_slist_free_all", curl.slist_free_all);
    // The setup runs only when all functions were found, so global_init is not null here. It comes
    // before the table is handed out, and so before any other curl call made through it.
    if (!found || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        engine::Debug::LogError(engine::Str(kLibrary, " is not usable: ", found ? "it cannot be set up" : "a function is missing"));
        // The filled table must not be returned after a failed setup: global_init would be set and
        // Loaded() would answer true.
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
    // The static makes the load and curl's global setup happen once, even if threads race for the
    // first call. A failure is remembered as well, so there is no second try.
    static const CurlLibrary curl = Load();
    return curl;
}

}  // namespace quorvel
