#pragma once
// The folders the program writes to: data (saves), config (preferences) and state
// (logs, analytics). Defaults follow the XDG base directory rules; each can be
// overridden by a flag or by a test.

#include <string>

namespace engine {

struct StandardFolders {
    std::string Data;
    std::string Config;
    std::string State;

    // The XDG folders of the application: $XDG_DATA_HOME/app (else ~/.local/share/app),
    // $XDG_CONFIG_HOME/app (else ~/.config/app), $XDG_STATE_HOME/app (else
    // ~/.local/state/app). Relative XDG values are ignored, as the rules say.
    static StandardFolders FromEnvironment(const std::string& application);
};

// The read-only data folder the tables ship in. Chosen once at start-up: a flag, else
// QUORVEL_DATA_DIR, else the build's compiled content.
class DataFolder {
public:
    static const std::string& Location();
    static void SetLocation(std::string location);
    // Applies QUORVEL_DATA_DIR when it is set; a flag given later overrides it.
    static void ApplyEnvironment();
    // The folder compiled into this build.
    static const char* CompiledDefault();
};

}  // namespace engine
