/*
 * Gathers the device's description from uname, the DMI product name and /etc/os-release, with a
 * fallback for each source that yields nothing. The identifier is different: it is read from the
 * config folder and made there when absent, so that folder must be settled before
 * ReadDeviceInformation is called.
 */
#include "app/DeviceInformation.h"

#include <sys/utsname.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <random>
#include <sstream>

#include "engine/core/Debug.h"

namespace quorvel {
namespace {

// Gives "" for a file that cannot be opened, which callers treat as absent. Trailing blanks and
// carriage returns go, so a kept identifier still has exactly 32 characters.
std::string ReadFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Strips one matching pair of quotes; a lone quote stays.
std::string Unquote(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

// 128 random bits as 32 hex digits.
std::string NewIdentifier() {
    std::random_device device;
    std::ostringstream out;
    // setw lasts for one output only, so it is set again for each 8-digit group.
    for (int i = 0; i < 4; ++i) out << std::hex << std::setw(8) << std::setfill('0') << device();
    return out.str();
}

bool IsIdentifier(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        // The cast matters because isxdigit is undefined for negative char values.
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

std::string DeviceIdentifier(const std::string& configFolder) {
    std::filesystem::path file = std::filesystem::path(configFolder) / "device-id";
    std::string kept = ReadFirstLine(file.string());
    // A damaged file fails this test and is overwritten below.
    if (IsIdentifier(kept)) return kept;
    std::string made = NewIdentifier();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::trunc);
    out << made << "\n";
    // The new identifier is still returned, but the next start will not find it.
    if (!out) engine::Debug::LogWarning("Device identifier: cannot keep it in " + file.string());
    return made;
}

}  // namespace

std::string OperatingSystemFromOsRelease(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::string name;
    std::string version;
    while (std::getline(in, line)) {
        // Matching at position 0 keeps PRETTY_NAME from being taken for NAME.
        if (line.rfind("NAME=", 0) == 0) name = Unquote(line.substr(5));
        if (line.rfind("VERSION_ID=", 0) == 0) version = Unquote(line.substr(11));
    }
    // A version without a name is dropped, so the caller falls back to uname.
    if (name.empty()) return "";
    return version.empty() ? name : name + " " + version;
}

DeviceInformation ReadDeviceInformation(const std::string& configFolder, std::string appIdentifier,
                                        std::string appVersion) {
    DeviceInformation info;
    utsname system{};
    bool known = uname(&system) == 0;
    info.Model = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    // The machine type, such as x86_64, stands in for a missing product name.
    if (info.Model.empty()) info.Model = known ? std::string(system.machine) : "unknown";
    info.Name = known ? std::string(system.nodename) : "unknown";
    info.OperatingSystem = OperatingSystemFromOsRelease(ReadAll("/etc/os-release"));
    if (info.OperatingSystem.empty()) {
        info.OperatingSystem = known ? std::string(system.sysname) + " " + system.release : "unknown";
    }
    info.UniqueIdentifier = DeviceIdentifier(configFolder);
    info.AppIdentifier = std::move(appIdentifier);
    info.AppVersion = std::move(appVersion);
    return info;
}

}  // namespace quorvel
