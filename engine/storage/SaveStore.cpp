#include "engine/storage/SaveStore.h"

namespace engine {
namespace {

// Refusals of bad calls and bad bytes are logged here; a missing file or tag is the
// normal case and is left to the caller.
SaveStatus Logged(SaveStatus status) {
    if (!status && status.Code() != SaveErrorCode::MissingFile && status.Code() != SaveErrorCode::MissingTag) {
        Debug::LogError(Str("Save library: ", status.Message()));
    }
    return status;
}

std::string Described(SaveKind kind, std::string_view typeName) {
    return typeName.empty() ? std::string(SaveKindName(kind)) : Str(SaveKindName(kind), " \"", typeName, "\"");
}

}  // namespace

SaveStore::SaveStore(std::string folder) : folder_(std::move(folder)) {}

void SaveStore::SetFolder(std::string folder) {
    folder_.SetPath(std::move(folder));
    files_.clear();
}

SaveResult<SaveStore::CachedFile*> SaveStore::Cached(const std::string& file) {
    if (auto it = files_.find(file); it != files_.end()) return &it->second;
    auto lock = folder_.Acquire();
    if (!lock) return Logged(lock.Status());
    return Fresh(file);
}

SaveResult<SaveStore::CachedFile*> SaveStore::Fresh(const std::string& file) {
    auto it = files_.find(file);
    if (it != files_.end() && it->second.Identity == folder_.Identify(file)) return &it->second;
    auto loaded = LoadSaveFile(folder_, file);
    if (!loaded) return Logged(loaded.Status());
    CachedFile& cached = files_[file];
    cached = std::move(loaded).Value();
    return &cached;
}

SaveFolder::WriteOutcome SaveStore::Write(const std::string& file, CachedFile& cached) {
    auto outcome = folder_.Replace(file, EncodeSaveFile(cached.Entries), SaveBackup::Keep);
    if (outcome.Replaced) {
        cached.Exists = true;
        cached.Identity = outcome.Identity;
    }
    Logged(outcome.Status);
    return outcome;
}

SaveStatus SaveStore::Put(std::string_view identifier, SaveEntry entry) {
    auto id = SaveIdentifier::Parse(identifier);
    if (!id) return Logged(id.Status());
    if (!id.Value().HasTag) {
        return Logged(SaveStatus::Failure(SaveErrorCode::InvalidIdentifier, Str("\"", identifier, "\" names no tag to save")));
    }
    auto lock = folder_.Acquire();
    if (!lock) return Logged(lock.Status());
    auto cached = Fresh(id.Value().File);
    if (!cached) return cached.Status();
    CachedFile& file = *cached.Value();

    auto& entries = file.Entries;
    auto previous = entries.find(id.Value().Tag);
    std::optional<SaveEntry> old;
    if (previous != entries.end()) {
        old = std::move(previous->second);
        previous->second = std::move(entry);
    } else {
        previous = entries.emplace(id.Value().Tag, std::move(entry)).first;
    }
    auto outcome = Write(id.Value().File, file);
    if (!outcome.Replaced) {
        if (old) {
            previous->second = std::move(*old);
        } else {
            entries.erase(previous);
        }
    }
    return outcome.Status;
}

SaveResult<const SaveEntry*> SaveStore::Get(std::string_view identifier) {
    auto id = SaveIdentifier::Parse(identifier);
    if (!id) return Logged(id.Status());
    if (!id.Value().HasTag) {
        return Logged(SaveStatus::Failure(SaveErrorCode::InvalidIdentifier, Str("\"", identifier, "\" names no tag to load")));
    }
    auto cached = Cached(id.Value().File);
    if (!cached) return cached.Status();
    const CachedFile& file = *cached.Value();
    if (!file.Exists) return SaveStatus::Failure(SaveErrorCode::MissingFile, Str("no file for \"", identifier, "\""));
    auto it = file.Entries.find(id.Value().Tag);
    if (it == file.Entries.end()) return SaveStatus::Failure(SaveErrorCode::MissingTag, Str("no tag \"", identifier, "\""));
    return &it->second;
}

bool SaveStore::Exists(std::string_view identifier) {
    auto id = SaveIdentifier::Parse(identifier);
    if (!id) {
        Logged(id.Status());
        return false;
    }
    auto cached = Cached(id.Value().File);
    if (!cached || !cached.Value()->Exists) return false;
    return !id.Value().HasTag || cached.Value()->Entries.contains(id.Value().Tag);
}

SaveStatus SaveStore::Delete(std::string_view identifier) {
    auto id = SaveIdentifier::Parse(identifier);
    if (!id) return Logged(id.Status());
    auto lock = folder_.Acquire();
    if (!lock) return Logged(lock.Status());
    auto cached = Fresh(id.Value().File);
    if (!cached) return cached.Status();
    CachedFile& file = *cached.Value();
    if (!file.Exists) return {};

    if (!id.Value().HasTag) {
        auto outcome = folder_.Remove(id.Value().File, SaveBackup::Keep);
        if (outcome.Replaced) file = CachedFile{};
        return Logged(outcome.Status);
    }
    auto it = file.Entries.find(id.Value().Tag);
    if (it == file.Entries.end()) return {};
    SaveEntry old = std::move(it->second);
    file.Entries.erase(it);
    auto outcome = Write(id.Value().File, file);
    if (!outcome.Replaced) file.Entries.emplace(id.Value().Tag, std::move(old));
    return outcome.Status;
}

SaveResult<std::vector<std::uint8_t>> SaveStore::LoadRaw(std::string_view identifier) {
    auto id = SaveIdentifier::Parse(identifier);
    if (!id) return Logged(id.Status());
    auto lock = folder_.Acquire();
    if (!lock) return Logged(lock.Status());
    auto cached = Fresh(id.Value().File);
    if (!cached) return cached.Status();
    if (!cached.Value()->Exists) {
        return SaveStatus::Failure(SaveErrorCode::MissingFile, Str("no file for \"", identifier, "\""));
    }
    // The bytes on disk, unless the copy in memory came from a backup that could not
    // be written back.
    if (cached.Value()->Identity) {
        auto read = folder_.Read(id.Value().File);
        if (read && read.Value() && read.Value()->Identity == *cached.Value()->Identity) {
            return std::move(read.Value()->Bytes);
        }
    }
    return EncodeSaveFile(cached.Value()->Entries);
}

SaveStatus SaveStore::SaveRaw(std::string_view identifier, std::span<const std::uint8_t> bytes) {
    auto id = SaveIdentifier::Parse(identifier);
    if (!id) return Logged(id.Status());
    const std::string& name = id.Value().File;
    if (!bytes.empty()) {
        auto decoded = DecodeSaveFile(bytes);
        if (!decoded) {
            return Logged(SaveStatus::Failure(decoded.Status().Code(), Str("refused the raw bytes for \"", name,
                                                                           "\": ", decoded.Status().Message())));
        }
    }
    auto lock = folder_.Acquire();
    if (!lock) return Logged(lock.Status());
    // The file now on disk becomes the backup only once it has passed the checks.
    auto current = Fresh(name);
    if (!current) return current.Status();
    bool exists = current.Value()->Exists;
    files_.erase(name);
    if (bytes.empty()) return exists ? Logged(folder_.Remove(name, SaveBackup::Keep).Status) : SaveStatus{};
    return Logged(folder_.Replace(name, bytes, SaveBackup::Keep).Status);
}

SaveStatus SaveStore::Unregistered(std::string_view identifier) const {
    assert(false && "register the record type with SaveTypes::Register before saving or loading it");
    return Logged(SaveStatus::Failure(SaveErrorCode::UnregisteredType,
                                      Str("\"", identifier, "\" uses a record type that was never registered")));
}

SaveStatus SaveStore::WrongType(std::string_view identifier, const SaveEntry& entry, SaveKind kind,
                                std::string_view typeName) const {
    return Logged(SaveStatus::Failure(SaveErrorCode::WrongType, Str("\"", identifier, "\" holds a ",
                                                                    Described(entry.Kind, entry.TypeName), ", not a ",
                                                                    Described(kind, typeName))));
}

SaveStatus SaveStore::Malformed(std::string_view identifier) const {
    return Logged(SaveStatus::Failure(SaveErrorCode::Malformed,
                                      Str("the value at \"", identifier, "\" does not read as its type")));
}

}  // namespace engine
