#pragma once
// libcurl, loaded when the first HTTP client is made rather than when the game starts:
// most sessions never copy progress to or from the cloud, and the library brings a few
// dozen others with it (TLS, name lookup, compression), a few megabytes of memory.

#include <curl/curl.h>

namespace quorvel {

// The functions of libcurl the HTTP client calls, under the same names without the
// "curl_" in front.
struct CurlLibrary {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;

    // True when the library was loaded and set up: then every function is there.
    bool Loaded() const;
};

// The library, loaded and set up (curl_global_init) by the first call; every function
// is null when it could not be loaded, and the reason was logged once.
const CurlLibrary& Curl();

}  // namespace quorvel
