/*
 * Works out where the program's files live, from environment variables with fixed fallbacks.
 * FromEnvironment composes its three paths afresh on each call and creates no folder. DataFolder
 * instead keeps one process-wide location, which starts at the compiled default and is replaced by
 * the latest SetLocation or ApplyEnvironment that finds a value.
 */
#include "engine/io/StandardFolders.h"

#include <cstdlib>

#ifndef QUORVEL_DEFAULT_DATA_DIR
#define QUORVEL_DEFAULT_DATA_DIR "data"
#endif

namespace engine {
namespace {

std::string XdgFolder(const char* variable, const char* fallback, const std::string& application) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return std::string(value) + "/" + application;
    const char* home = std::getenv("HOME");
    // Without HOME the path becomes relative to the working directory: "./.local/share/app" for
    // the data folder.
    std::string base = home && *home ? home : ".";
    return base + "/" + fallback + "/" + application;
}

std::string& Location_() {
    static std::string location = QUORVEL_DEFAULT_DATA_DIR;
    return location;
}

}  // namespace

StandardFolders StandardFolders::FromEnvironment(const std::string& application) {
    StandardFolders folders;
    folders.Data = XdgFolder("XDG_DATA_HOME", ".local/share", application);
    folders.Config = XdgFolder("XDG_CONFIG_HOME", ".config", application);
    folders.State = XdgFolder("XDG_STATE_HOME", ".local/state", application);
    return folders;
}

const std::string& DataFolder::Location() { return Location_(); }

void DataFolder::SetLocation(std::string location) {
    while (location.size() > 1 && location.back() == '/') location.pop_back();
    Location_() = std::move(location);
}

void DataFolder::ApplyEnvironment() {
    const char* value = std::getenv("QUORVEL_DATA_DIR");
    if (value && *value) SetLocation(value);
}

const char* DataFolder::CompiledDefault() { return QUORVEL_DEFAULT_DATA_DIR; }

}  // namespace engine
