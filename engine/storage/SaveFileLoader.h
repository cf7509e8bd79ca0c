#pragma once
// Reading one save file with its damage handling, shared by the tagged store and the
// preferences store. A file that fails its checks is never read as empty in silence:
// it is reported through Debug, renamed aside for inspection, and its last good copy
// ("<name>.bak") takes its place when that copy passes the checks. Without a good copy
// the file reads as absent, and the report says so. A file of a newer format is not
// damaged: it stays where it is, untouched, and reads as absent.

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/SaveFileFormat.h"
#include "engine/storage/SaveFolder.h"

namespace engine {

// What reading found beyond the tags.
enum class SaveFileCondition {
    // The file was sound, or there was none.
    Sound,
    // The file was damaged; its last good copy took its place.
    RestoredFromBackup,
    // The file was damaged without a good copy; it reads as absent.
    Lost,
    // The file was written by a newer format; it is left in place and must not be
    // overwritten, so that the newer build still finds it.
    Newer,
};

// A file as it was read: whether it exists, its tags, and the identity of the bytes
// they came from (nothing when there is no file, or when a restored copy could not be
// written back).
struct LoadedSaveFile {
    bool Exists = false;
    SaveEntries Entries;
    std::optional<SaveFileIdentity> Identity;
    SaveFileCondition Condition = SaveFileCondition::Sound;
    // What was wrong, for the log and the player; empty when sound.
    std::string Problem;
};

// Loads and checks a file with the folder's lock held. Fails only when the system
// refuses to read the file or to move a damaged one aside.
SaveResult<LoadedSaveFile> LoadSaveFile(SaveFolder& folder, std::string_view name);

}  // namespace engine
