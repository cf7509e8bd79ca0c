#pragma once
// The start of the game shared by the desktop executable and the browser page: the
// folders of an autoplay run, the log file, the progress and settings stores, the
// shell's components, a showcase and the scenes. What differs (the device, the URL
// opener, the frame loop) stays with each.

#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "engine/core/Forward.h"

namespace quorvel {

class Autoplay;

// A fresh folder for an autoplay run's saves, preferences and logs (so that a run never
// touches the player's own progress) and a live preview's tables, removed at the end.
class ScratchFolder {
public:
    // Made under the system's temporary folder, named after kind.
    explicit ScratchFolder(const std::string& kind);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    // Empty when it could not be made.
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Points every folder the options leave open at the scratch folder; false when there is none.
bool UseScratchFolders(engine::StandardFolders& folders, const AppOptions& options, const ScratchFolder& scratch);

// The timeline detour the options ask of an autoplay run.
void ConfigureDetour(Autoplay& autoplay, const AppOptions& options);

// Every message goes to the log file in the state folder, and to standard error too
// when asked.
void KeepLogFile(const std::string& stateFolder, bool standardError);

// Points the stores at the engine's folders (after the options' own) and starts the log.
// The caller sets up the platform next, once the folders are known, then calls
// PrepareScenes: the shell's components, the showcase the options name, the scenes.
void PrepareStores(engine::Engine& engine, const AppOptions& options);
void PrepareScenes(engine::Engine& engine, const AppOptions& options);

}  // namespace quorvel
