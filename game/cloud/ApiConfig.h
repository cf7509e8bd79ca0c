#pragma once
// Where the cloud-save service is and the values agreed with it. Each comes from the
// build (CMake cache variables QUORVEL_CLOUD_URL, QUORVEL_CLOUD_GAME_SERVICE_ID,
// QUORVEL_CLOUD_ENCRYPTION_KEY, QUORVEL_CLOUD_PASSWORD) and may be overridden by
// "cloud.json" in the configuration folder, read at start:
//
//   {"URL": "https://cloud.example:8443", "GameServiceId": "…", "EncryptionKey": "…",
//    "Password": "…", "ConnectTimeoutMs": 5000, "TimeoutMs": 20000, "CaFile": "ca.pem",
//    "AllowInsecureHttp": false}
//
// A plain "http://" URL is used only for a service on this machine (loopback) unless
// AllowInsecureHttp is true: on any other network the device secret and the progress
// would travel readable by anyone on the way.
//
// None of these values is ever written to the log: they name and unlock the service.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

struct ApiConfig {
    static constexpr std::string_view VERSION = "v1";
    static constexpr std::int32_t ENCRYPTION_KEY_ID = 4;
    static constexpr std::string_view FileName = "cloud.json";

    // Base URL without a trailing slash.
    std::string URL;
    // The game's id at the service (a GUID text); also the plaintext of the request key.
    std::string GAME_SERVICE_ID;
    // One Base64 block: the key password, encrypted under PASSWORD.
    std::string ENCRYPTION_KEY;
    // Unwraps ENCRYPTION_KEY.
    std::string PASSWORD;
    // Time to reach the service, and for the whole exchange, in milliseconds.
    long ConnectTimeoutMs = 5000;
    long TimeoutMs = 20000;
    // Certificates that sign the service's, in PEM; empty: the system's. Certificates
    // are always verified.
    std::string CaFile;
    // Whether plain HTTP may reach a service on another machine.
    bool AllowInsecureHttp = false;

    // Whether a request may go to URL: HTTPS anywhere, plain HTTP to a loopback
    // address ("localhost", 127.0.0.0/8, [::1]) or, with AllowInsecureHttp, anywhere;
    // no other scheme.
    bool AllowsUrl() const;

    // The values the build was made with.
    static ApiConfig BuildDefaults();
    // The build's values with those of "cloud.json" in the folder over them. A file that
    // cannot be read or has a value of the wrong type is reported and leaves the build's
    // values (a missing file is the normal case).
    static ApiConfig Load(const std::string& configFolder);

    // The settings in use; the build's until the executable sets them.
    static ApiConfig& Current();
};

}  // namespace quorvel
