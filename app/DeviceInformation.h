#pragma once
// The device's description, read from the operating system: model and name, the
// system's name and version, and an identifier made once and kept in the config folder.

#include <string>

#include "game/core/AppPlatform.h"

namespace quorvel {

// Reads the device; the identifier is read from (or first written to) configFolder.
// appIdentifier and appVersion are the build's.
DeviceInformation ReadDeviceInformation(const std::string& configFolder, std::string appIdentifier,
                                        std::string appVersion);

// NAME and VERSION_ID of an os-release file's text ("Debian GNU/Linux 12"); "" when absent.
std::string OperatingSystemFromOsRelease(const std::string& text);

}  // namespace quorvel
