/*
 * Reads a save file and settles what to do when its bytes do not decode. A missing file gives an
 * empty result, and one of a newer format is reported and left alone. A damaged file is first
 * renamed aside; then the backup, if it decodes, supplies the entries and is written back under
 * the original name. The steps rename and replace files, so the caller must hold the folder's lock
 * throughout.
 */
#include "engine/storage/SaveFileLoader.h"

#include "engine/core/Debug.h"

namespace engine {
namespace {

// The backup's tags when it exists and passes the checks.
std::optional<SaveEntries> ReadBackup(SaveFolder& folder, std::string_view name) {
    std::string backup = SaveFolder::BackupName(name);
    auto read = folder.Read(backup);
    // A backup that cannot be read counts the same as one that does not exist.
    if (!read || !read.Value()) return std::nullopt;
    auto decoded = DecodeSaveFile(read.Value()->Bytes);
    if (!decoded) {
        Debug::LogError(Str("Save file ", folder.PathOf(backup), " is damaged too (", decoded.Status().Message(), ")"));
        return std::nullopt;
    }
    return std::move(decoded).Value();
}

}  // namespace

SaveResult<LoadedSaveFile> LoadSaveFile(SaveFolder& folder, std::string_view name) {
    auto read = folder.Read(name);
    if (!read) return read.Status();
    LoadedSaveFile file;
    if (!read.Value()) return file;

    auto decoded = DecodeSaveFile(read.Value()->Bytes);
    if (decoded) {
        file.Exists = true;
        file.Entries = std::move(decoded).Value();
        file.Identity = read.Value()->Identity;
        return file;
    }

    std::string path = folder.PathOf(name);
    if (decoded.Status().Code() == SaveErrorCode::Unsupported) {
        // Exists stays false, but the identity is kept, so Preferences::Save sees an unchanged
        // file and refuses by the condition without reading it again.
        file.Identity = read.Value()->Identity;
        file.Condition = SaveFileCondition::Newer;
        file.Problem = Str("Save file ", path, " was ", decoded.Status().Message(),
                           "; it is left as it is and not overwritten");
        Debug::LogError(file.Problem);
        return file;
    }
    // Has to come before the restore, whose Replace would overwrite the damaged bytes. If the move
    // fails, the load fails and the file stays where it is.
    auto aside = folder.MoveAside(name);
    if (!aside) {
        Debug::LogError(Str("Save file ", path, " is damaged (", decoded.Status().Message(),
                            ") and cannot be moved aside: ", aside.Status().Message()));
        return aside.Status();
    }
    Debug::LogError(Str("Save file ", path, " is damaged (", decoded.Status().Message(), "); kept as ",
                        folder.PathOf(aside.Value())));

    auto backup = ReadBackup(folder, name);
    if (!backup) {
        file.Condition = SaveFileCondition::Lost;
        file.Problem = Str("Save file ", path, " is damaged and has no good copy to fall back on; it reads as empty until saved again");
        Debug::LogError(file.Problem);
        return file;
    }
    file.Condition = SaveFileCondition::RestoredFromBackup;
    file.Problem = Str("Save file ", path, " was damaged and is replaced by its last good copy");
    file.Exists = true;
    file.Entries = std::move(*backup);
    // The name is free after the move, so there is no current file to keep; the good copy stays
    // under its backup name.
    auto restored = folder.Replace(name, EncodeSaveFile(file.Entries), SaveBackup::None);
    // If the write fails, the entries are still returned, without an identity, which matches a
    // file that does not exist.
    if (restored.Replaced) file.Identity = restored.Identity;
    if (restored.Status) {
        Debug::LogWarning(Str("Save file ", path, " restored from its last good copy ", SaveFolder::BackupName(name)));
    } else {
        Debug::LogError(Str("Save file ", path, " read from its last good copy, which cannot be written back: ",
                            restored.Status.Message()));
    }
    return file;
}

}  // namespace engine
