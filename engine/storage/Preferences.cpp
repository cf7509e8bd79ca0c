/*
 * Keeps one save file's entries in memory, next to a list of the keys changed since the last save.
 * Getters look in the entries, which are read from disk on first use; setters and DeleteKey change
 * the entries and note the same change in pending_. Save takes the folder lock, rereads the file
 * if its identity is no longer the one remembered, replays pending_ over what it read, and writes
 * all entries back as a whole. SaveCodec turns values into entry bytes and back.
 */
#include "engine/storage/Preferences.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/storage/SaveStream.h"

namespace engine {
namespace {

template <class T>
SaveEntry EntryOf(SaveKind kind, const T& value) {
    SaveWriter w;
    SaveCodec<T>::Encode(w, value);
    return SaveEntry{kind, {}, w.Take()};
}

// The value must use up the entry's bytes exactly: bytes left over make it unreadable just as
// missing ones do.
template <class T>
std::optional<T> ValueOf(const SaveEntry& entry) {
    SaveReader r(entry.Bytes);
    T value{};
    SaveCodec<T>::Decode(r, value);
    if (r.Failed() || !r.AtEnd()) return std::nullopt;
    return value;
}

// Replays changes over entries read afresh. A key without an entry is a deletion, and erasing a
// key that is already gone does nothing.
void Apply(SaveEntries& entries, const std::map<std::string, std::optional<SaveEntry>, std::less<>>& changes) {
    for (const auto& [key, entry] : changes) {
        if (entry) {
            entries.insert_or_assign(key, *entry);
        } else {
            entries.erase(key);
        }
    }
}

}  // namespace

Preferences::Preferences(std::string folder, std::string fileName)
    : folder_(std::move(folder)), fileName_(std::move(fileName)) {}

void Preferences::SetFolder(std::string folder) {
    folder_.SetPath(std::move(folder));
    // The next access reads from the new folder. Entries and changes of the old one must go too,
    // or Save would carry them over into the new file.
    loaded_ = false;
    file_ = {};
    pending_.clear();
}

void Preferences::EnsureLoaded() {
    if (loaded_) return;
    // Set before the attempt, so a failed load is not repeated on each access; getters then return
    // their defaults. Save still rereads a file that exists, because its identity differs from the
    // empty one left here.
    loaded_ = true;
    // Loading can rename a damaged file and write its backup back, so even a read needs the lock.
    auto lock = folder_.Acquire();
    if (!lock) {
        Debug::LogError(Str("Preferences: ", lock.Status().Message()));
        return;
    }
    auto loaded = LoadSaveFile(folder_, fileName_);
    if (!loaded) {
        Debug::LogError(Str("Preferences: ", loaded.Status().Message()));
        return;
    }
    file_ = std::move(loaded).Value();
}

bool Preferences::HasKey(std::string_view key) {
    EnsureLoaded();
    return file_.Entries.contains(key);
}

// The pointer leads into file_.Entries and holds only until that entry is erased or file_ is
// replaced, so the getters decode from it at once.
const SaveEntry* Preferences::Find(std::string_view key, SaveKind kind) {
    EnsureLoaded();
    auto it = file_.Entries.find(key);
    if (it == file_.Entries.end()) return nullptr;
    if (it->second.Kind != kind) {
        Debug::LogWarning(Str("Preferences: \"", key, "\" holds a ", SaveKindName(it->second.Kind), ", not a ",
                              SaveKindName(kind)));
        return nullptr;
    }
    return &it->second;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const SaveEntry* entry = Find(key, SaveKind::Float);
    if (!entry) return defaultValue;
    auto value = ValueOf<float>(*entry);
    if (!value) {
        Debug::LogWarning(Str("Preferences: \"", key, "\" holds no readable float; the default is used"));
        return defaultValue;
    }
    // A damaged or hand-made file may hold NaN or an infinity, which no setting means.
    if (!std::isfinite(*value)) {
        Debug::LogWarning(Str("Preferences: \"", key, "\" holds ", *value, ", not a finite number; the default is used"));
        return defaultValue;
    }
    return *value;
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) {
    const SaveEntry* entry = Find(key, SaveKind::Int32);
    return entry ? ValueOf<std::int32_t>(*entry).value_or(defaultValue) : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const SaveEntry* entry = Find(key, SaveKind::Text);
    std::string fallback(defaultValue);
    return entry ? ValueOf<std::string>(*entry).value_or(fallback) : fallback;
}

void Preferences::Set(std::string_view key, SaveEntry entry) {
    EnsureLoaded();
    auto it = file_.Entries.find(key);
    // Compares kind, type name and encoded bytes. Setting the value a key already has adds no
    // change, so Save may have nothing to write.
    if (it != file_.Entries.end() && it->second == entry) return;
    // Copied here, because the next line moves the entry away.
    pending_.insert_or_assign(std::string(key), entry);
    file_.Entries.insert_or_assign(std::string(key), std::move(entry));
}

void Preferences::SetFloat(std::string_view key, float value) { Set(key, EntryOf(SaveKind::Float, value)); }
void Preferences::SetInt(std::string_view key, std::int32_t value) { Set(key, EntryOf(SaveKind::Int32, value)); }
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, EntryOf(SaveKind::Text, std::string(value)));
}

void Preferences::DeleteKey(std::string_view key) {
    EnsureLoaded();
    auto it = file_.Entries.find(key);
    if (it == file_.Entries.end()) return;
    file_.Entries.erase(it);
    // Replaces an earlier pending value. After SetInt("a", 1) and DeleteKey("a") the change left
    // is the deletion, which also removes an "a" that a reread brings back.
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

SaveStatus Preferences::Save() {
    EnsureLoaded();
    if (pending_.empty()) return {};
    auto lock = folder_.Acquire();
    if (!lock) {
        Debug::LogError(Str("Preferences: ", lock.Status().Message()));
        return lock.Status();
    }
    // Both sides are empty when there is no file, and nothing is reread. Otherwise a difference
    // means the file was changed elsewhere: if it held a=1, b=2, this store set a=5 and another
    // process saved b=3, the reread gives a=1, b=3 and Apply makes it a=5, b=3.
    if (file_.Identity != folder_.Identify(fileName_)) {
        auto loaded = LoadSaveFile(folder_, fileName_);
        if (!loaded) return loaded.Status();
        file_ = std::move(loaded).Value();
        Apply(file_.Entries, pending_);
    }
    if (file_.Condition == SaveFileCondition::Newer) {
        // A newer build's settings: kept for it; the changes stay in memory for this run.
        SaveStatus refused = SaveStatus::Failure(SaveErrorCode::Unsupported,
                                                 Str("not saving over ", folder_.PathOf(fileName_), ", which a newer format wrote"));
        Debug::LogError(Str("Preferences: ", refused.Message()));
        return refused;
    }
    auto outcome = folder_.Replace(fileName_, EncodeSaveFile(file_.Entries), SaveBackup::Keep);
    // Replaced can be true while Status is a failure, when only flushing the folder failed. The
    // file then holds the changes, so they stop being pending, and the failure is still returned.
    if (outcome.Replaced) {
        file_.Exists = true;
        file_.Identity = outcome.Identity;
        pending_.clear();
    }
    if (!outcome.Status) Debug::LogError(Str("Preferences: ", outcome.Status.Message()));
    return outcome.Status;
}

}  // namespace engine
