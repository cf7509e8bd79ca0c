#pragma once
// The tagged save library: values addressed as "File?tag=key" in files of one folder.
//
// - Save adds or overwrites a tag and rewrites its file durably before returning
//   (see SaveFolder); a failed write leaves the file and the store as they were.
// - Load gives the tag's value, or an error its caller sees: MissingFile, MissingTag,
//   WrongType (the tag holds another kind of value) or Malformed.
// - Reads come from a copy of each file held in memory, filled on first use. Before
//   each write the store checks, under the folder's lock, whether another process has
//   replaced the file meanwhile and reloads it if so, so writers in several processes
//   add to each other's tags instead of undoing them.
// - Raw whole-file load and save move a file's complete bytes (the "?tag=" part has no
//   effect); a raw save checks the bytes first and drops the in-memory copy.
//
// One store per folder and process; it is used from one thread.

#include <cassert>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/storage/SaveCodec.h"
#include "engine/storage/SaveFileLoader.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/SaveIdentifier.h"
#include "engine/storage/SaveResult.h"

namespace engine {

class SaveStore {
public:
    // A store over the folder; nothing is read until first used.
    explicit SaveStore(std::string folder);

    // The save folder.
    const std::string& Folder() const { return folder_.Path(); }
    // Points the store at another folder and drops every in-memory copy.
    void SetFolder(std::string folder);
    // With false, writes skip the flushes to disk (benchmarks only).
    void SetFlushToDisk(bool flush) { folder_.SetFlushToDisk(flush); }

    // Stores the value at "File?tag=key", replacing the file on disk before returning.
    template <class T>
    SaveStatus Save(std::string_view identifier, const T& value) {
        using Codec = SaveCodec<T>;
        if (!Codec::Registered()) return Unregistered(identifier);
        SaveEntry entry;
        entry.Kind = Codec::Kind;
        entry.TypeName = std::string(Codec::TypeName());
        SaveWriter writer;
        Codec::Encode(writer, value);
        entry.Bytes = writer.Take();
        return Put(identifier, std::move(entry));
    }

    // The value at "File?tag=key", or why there is none.
    template <class T>
    SaveResult<T> Load(std::string_view identifier) {
        using Codec = SaveCodec<T>;
        if (!Codec::Registered()) return Unregistered(identifier);
        auto found = Get(identifier);
        if (!found) return found.Status();
        const SaveEntry& entry = *found.Value();
        if (entry.Kind != Codec::Kind || entry.TypeName != Codec::TypeName()) {
            return WrongType(identifier, entry, Codec::Kind, Codec::TypeName());
        }
        T value{};
        SaveReader reader(entry.Bytes);
        Codec::Decode(reader, value);
        if (reader.Failed() || !reader.AtEnd()) return Malformed(identifier);
        return value;
    }

    // With "?tag=": whether the tag exists; without: whether the file exists.
    bool Exists(std::string_view identifier);
    // With "?tag=": removes the tag (a missing one is fine). Without: removes the file,
    // keeping it as "<file>.bak".
    SaveStatus Delete(std::string_view identifier);

    // The complete bytes of the file, after the same checks as any read.
    SaveResult<std::vector<std::uint8_t>> LoadRaw(std::string_view identifier);
    // Replaces the complete file with the bytes when they form a valid save file; any
    // other bytes are refused and nothing changes. No bytes at all remove the file
    // (the raw form of a file that does not exist).
    SaveStatus SaveRaw(std::string_view identifier, std::span<const std::uint8_t> bytes);

    // Forgets every in-memory copy; the next read of each file goes to disk.
    void DropCache() { files_.clear(); }

private:
    using CachedFile = LoadedSaveFile;

    SaveStatus Put(std::string_view identifier, SaveEntry entry);
    SaveResult<const SaveEntry*> Get(std::string_view identifier);
    // The in-memory copy of a file, loaded when there is none.
    SaveResult<CachedFile*> Cached(const std::string& file);
    // The in-memory copy, reloaded when the file on disk was replaced since; the
    // folder's lock must be held.
    SaveResult<CachedFile*> Fresh(const std::string& file);
    // Writes the copy's tags to disk; the lock must be held.
    SaveFolder::WriteOutcome Write(const std::string& file, CachedFile& cached);

    SaveStatus Unregistered(std::string_view identifier) const;
    SaveStatus WrongType(std::string_view identifier, const SaveEntry& entry, SaveKind kind,
                         std::string_view typeName) const;
    SaveStatus Malformed(std::string_view identifier) const;

    SaveFolder folder_;
    std::map<std::string, CachedFile, std::less<>> files_;
};

}  // namespace engine
