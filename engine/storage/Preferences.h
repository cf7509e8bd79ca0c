#pragma once
// The preferences store: small typed values (floats, 32-bit integers, texts) under text
// keys, in one file of the configuration folder. Setters change memory; Save writes
// the changes durably, with the same file format, lock, backup and damage handling as
// the save library. When another process saved in between, Save merges: the keys this
// store changed win, the others keep what the file holds.
//
// Used from one thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/SaveFileLoader.h"
#include "engine/storage/SaveFolder.h"

namespace engine {

class Preferences {
public:
    // The store kept in folder/fileName; nothing is read until first used.
    explicit Preferences(std::string folder, std::string fileName = "Preferences.sav");

    // Points at another folder; unsaved changes are dropped.
    void SetFolder(std::string folder);
    // The folder the file is in.
    const std::string& Folder() const { return folder_.Path(); }

    // True when the key holds a value of any type.
    bool HasKey(std::string_view key);
    // The float under the key; the default when the key is absent or holds another type.
    float GetFloat(std::string_view key, float defaultValue = 0);
    // The integer under the key; the default when absent or of another type.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    // The text under the key; the default when absent or of another type.
    std::string GetString(std::string_view key, std::string_view defaultValue = {});

    // Each of these stores the value under the key in memory, replacing any value of any type.
    void SetFloat(std::string_view key, float value);
    void SetInt(std::string_view key, std::int32_t value);
    void SetString(std::string_view key, std::string_view value);
    // Removes the key; a missing key is fine.
    void DeleteKey(std::string_view key);

    // Writes the changes made since the last save to disk before returning; nothing to
    // write is success. On failure the changes stay pending for the next Save.
    SaveStatus Save();

private:
    const SaveEntry* Find(std::string_view key, SaveKind kind);
    void Set(std::string_view key, SaveEntry entry);
    // Reads the file on first use.
    void EnsureLoaded();

    SaveFolder folder_;
    std::string fileName_;
    bool loaded_ = false;
    LoadedSaveFile file_;
    // Keys changed since the last save: the new entry, or nothing for a deletion.
    std::map<std::string, std::optional<SaveEntry>, std::less<>> pending_;
};

}  // namespace engine
