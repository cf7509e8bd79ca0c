/*
 * Prepares folders, stores, log and scenes before the first frame. For an autoplay run,
 * UseScratchFolders fills in the folders first; PrepareStores then applies the options' own and
 * hands the result to the stores, and PrepareScenes comes last. The stores receive their paths
 * once, so later changes to the engine's folders would not be passed on here.
 */
#include "app/GameSetup.h"

#include <cstdlib>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/LogFile.h"
#include "engine/io/StandardFolders.h"
#include "engine/scene/SceneManager.h"
#include "game/cloud/ApiConfig.h"
#include "game/cloud/CloudIdentity.h"
#include "game/autoplay/Autoplay.h"
#include "game/scenes/ShellComponents.h"
#include "game/showcases/Showcases.h"
#include "game/state/GameData.h"
#include "game/state/UserData.h"

namespace quorvel {

ScratchFolder::ScratchFolder(const std::string& kind) {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::filesystem::create_directories(base, error);
    std::string pattern = (base / ("quorvel-" + kind + "-XXXXXX")).string();
    // mkdtemp replaces the X's inside pattern with a unique ending and creates the folder. On
    // failure path_ stays empty, which callers must check through Path().
    if (mkdtemp(pattern.data())) path_ = pattern;
}

// Removes everything below the folder and ignores errors, since a destructor should not throw. The
// object must therefore outlive whatever uses the folder.
ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

bool UseScratchFolders(engine::StandardFolders& folders, const AppOptions& options, const ScratchFolder& scratch) {
    if (scratch.Path().empty()) return false;
    // A folder named by an option is left alone, so an autoplay run given --save-dir does write
    // there.
    if (options.SaveDir.empty()) folders.Data = (scratch.Path() / "save").string();
    if (options.ConfigDir.empty()) folders.Config = (scratch.Path() / "config").string();
    if (options.StateDir.empty()) folders.State = (scratch.Path() / "state").string();
    return true;
}

// ParseAppOptions rejects combinations of these three, so at most one applies.
void ConfigureDetour(Autoplay& autoplay, const AppOptions& options) {
    if (options.RestartCheckpoint) autoplay.SetRestartCheckpoint(*options.RestartCheckpoint);
    if (options.ReadLog) autoplay.SetReadLog(*options.ReadLog);
    if (options.Open) autoplay.SetOpenView(*options.Open);
}

void KeepLogFile(const std::string& stateFolder, bool standardError) {
    auto file = std::make_shared<engine::LogFile>(stateFolder + "/quorvel.log");
    // The sink holds a shared pointer, which keeps the log file open after this function returns
    // and for as long as the sink exists.
    engine::Debug::SetSink([file, standardError](engine::LogLevel level, std::string_view text) {
        file->Write(level, text);
        if (standardError) engine::Debug::WriteStandardError(level, text);
    });
}

void PrepareStores(engine::Engine& engine, const AppOptions& options) {
    if (!options.SaveDir.empty()) engine.Folders().Data = options.SaveDir;
    if (!options.ConfigDir.empty()) engine.Folders().Config = options.ConfigDir;
    if (!options.StateDir.empty()) engine.Folders().State = options.StateDir;
    GameData::SetPersistentDataPath(engine.Folders().Data);
    UserData::SetPreferencesFolder(engine.Folders().Config);
    // The log first, so that what the settings files hold wrong reaches it.
    KeepLogFile(engine.Folders().State, options.Log || engine::Debug::IsEnabled());
    ApiConfig::Current() = ApiConfig::Load(engine.Folders().Config);
    CloudIdentity::Folder() = engine.Folders().Config;
    CloudIdentity::Current() = CloudIdentity::Load(engine.Folders().Config);
}

void PrepareScenes(engine::Engine& engine, const AppOptions& options) {
    RegisterShellComponents();
    if (!options.DevShow.empty()) StartShowcase(engine, options.DevShow);
    // The order counts: main starts the game with LoadScene(0), the loading scene.
    engine::SceneManager::Of(engine).SetScenes({"Scenes/Loading", "Scenes/Lobby", "Scenes/Game"});
}

}  // namespace quorvel
