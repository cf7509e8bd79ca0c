/*
 * Assembles the cloud service's settings and decides whether its URL may be used. Load lays a JSON
 * file over the compiled-in values, all or nothing: one bad value discards the whole file. It
 * neither stores its result in Current() nor checks the URL, so the caller must assign the one and
 * ask AllowsUrl for the other. AllowsUrl relies on HostOf and IsLoopbackHost to recognise this
 * machine.
 */
#include "game/cloud/ApiConfig.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"

#ifndef QUORVEL_CLOUD_URL
// Used only when the build defines no URL. It is a loopback address, so AllowsUrl accepts it
// although it is plain HTTP.
#define QUORVEL_CLOUD_URL "http://127.0.0.1:8470"
#endif
#ifndef QUORVEL_CLOUD_GAME_SERVICE_ID
#define QUORVEL_CLOUD_GAME_SERVICE_ID "bd74dd19-6008-47c9-967f-ddb8d90e42ab"
#endif
#ifndef QUORVEL_CLOUD_ENCRYPTION_KEY
#define QUORVEL_CLOUD_ENCRYPTION_KEY "KGskb0EI6ApzTsGoeFOp6w=="
#endif
#ifndef QUORVEL_CLOUD_PASSWORD
#define QUORVEL_CLOUD_PASSWORD "harbourly"
#endif

namespace quorvel {
namespace {

using engine::Debug;
using engine::Str;

// Takes the text at key, when present; false when it has another type.
bool TakeText(const nlohmann::json& document, const char* key, std::string& into) {
    auto it = document.find(key);
    // A missing key counts as success and leaves the build's value in place. A JSON null is
    // refused by the next test.
    if (it == document.end()) return true;
    if (!it->is_string()) return false;
    into = it->get<std::string>();
    return true;
}

bool TakeMilliseconds(const nlohmann::json& document, const char* key, long& into) {
    auto it = document.find(key);
    if (it == document.end()) return true;
    // The range is checked as long long before narrowing, since long has 32 bits on some
    // platforms. 0, 2.5 and the text "5000" are all refused.
    if (!it->is_number_integer() || it->get<long long>() <= 0 || it->get<long long>() > 600000) return false;
    into = static_cast<long>(it->get<long long>());
    return true;
}

bool TakeFlag(const nlohmann::json& document, const char* key, bool& into) {
    auto it = document.find(key);
    if (it == document.end()) return true;
    if (!it->is_boolean()) return false;
    into = it->get<bool>();
    return true;
}

std::string Lowered(std::string text) {
    // tolower is undefined for negative values, which a plain char can hold, hence the unsigned
    // cast.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The host of an absolute URL, without user, port or the brackets of an IPv6 address.
std::string HostOf(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    // The authority ends at the first '/', '?' or '#'. Without one the length is oversized and
    // substr stops at the end of the text.
    std::string authority = url.substr(scheme + 3, url.find_first_of("/?#", scheme + 3) - (scheme + 3));
    if (auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    // Handled before the port is cut, because the address itself contains colons: "[::1]:8470"
    // gives "::1".
    if (authority.starts_with("[")) return authority.substr(1, authority.find(']') - 1);
    return authority.substr(0, authority.find(':'));
}

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    // 127.0.0.0/8 written as four decimal numbers.
    int parts = 0;
    std::size_t at = 0;
    while (at <= host.size()) {
        const std::size_t dot = std::min(host.find('.', at), host.size());
        const std::string part = host.substr(at, dot - at);
        // The length and digit tests come before std::stoi, which would throw on text without
        // digits or on a number too large.
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(part) > 255 || (parts == 0 && part != "127")) {
            return false;
        }
        ++parts;
        at = dot + 1;
    }
    return parts == 4;
}

}  // namespace

bool ApiConfig::AllowsUrl() const {
    const std::string url = Lowered(URL);
    if (url.starts_with("https://")) return true;
    if (!url.starts_with("http://")) return false;
    return AllowInsecureHttp || IsLoopbackHost(HostOf(url));
}

ApiConfig ApiConfig::BuildDefaults() {
    ApiConfig config;
    config.URL = QUORVEL_CLOUD_URL;
    config.GAME_SERVICE_ID = QUORVEL_CLOUD_GAME_SERVICE_ID;
    config.ENCRYPTION_KEY = QUORVEL_CLOUD_ENCRYPTION_KEY;
    config.PASSWORD = QUORVEL_CLOUD_PASSWORD;
    return config;
}

ApiConfig ApiConfig::Load(const std::string& configFolder) {
    ApiConfig defaults = BuildDefaults();
    const std::filesystem::path path = std::filesystem::path(configFolder) / FileName;
    std::error_code error;
    // With an error code this doesn't throw; a failed lookup counts as a missing file and gives
    // the build's values without a log line.
    if (!std::filesystem::exists(path, error)) return defaults;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        Debug::LogError(Str("Cloud settings: cannot read ", path.string(), "; the build's settings apply"));
        return defaults;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object, so the
    // next test catches it along with arrays and empty files.
    nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!document.is_object()) {
        Debug::LogError(Str("Cloud settings: ", path.string(), " is not a JSON object; the build's settings apply"));
        return defaults;
    }
    // Works on a copy: the chain below stops at the first bad value, when earlier ones may already
    // be written, and defaults must still be whole.
    ApiConfig config = defaults;
    const bool valid = TakeText(document, "URL", config.URL) && TakeText(document, "GameServiceId", config.GAME_SERVICE_ID) &&
                       TakeText(document, "EncryptionKey", config.ENCRYPTION_KEY) &&
                       TakeText(document, "Password", config.PASSWORD) && TakeText(document, "CaFile", config.CaFile) &&
                       TakeMilliseconds(document, "ConnectTimeoutMs", config.ConnectTimeoutMs) &&
                       TakeMilliseconds(document, "TimeoutMs", config.TimeoutMs) &&
                       TakeFlag(document, "AllowInsecureHttp", config.AllowInsecureHttp);
    if (!valid) {
        // The values themselves are secrets; only the file is named.
        Debug::LogError(Str("Cloud settings: ", path.string(),
                            " has a value of the wrong type (texts, time-outs of 1 to 600000 ms, AllowInsecureHttp true or false); "
                            "the build's settings apply"));
        return defaults;
    }
    while (!config.URL.empty() && config.URL.back() == '/') config.URL.pop_back();
    // A relative path is taken from the configuration folder, not the working directory. An empty
    // one must stay empty, as that selects the system's certificates.
    if (!config.CaFile.empty() && std::filesystem::path(config.CaFile).is_relative()) {
        config.CaFile = (std::filesystem::path(configFolder) / config.CaFile).string();
    }
    return config;
}

ApiConfig& ApiConfig::Current() {
    // Built on the first call. Callers get a reference, so assigning to it changes the settings
    // for later readers.
    static ApiConfig current = BuildDefaults();
    return current;
}

}  // namespace quorvel
