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
// - Commit applies a SaveBatch: several tags of a file in one replacement, and several
//   files all or nothing (through a journal, see SaveJournal).
// - A file of a newer format is left alone: it reads as Unsupported and every write to
//   it is refused, so that the newer build still finds it.
// - The listener hears of every write's outcome, of damaged or newer files found, and
//   of values that do not read as the type asked for.
// - Raw whole-file load and save move a file's complete bytes (the "?tag=" part has no
//   effect); a raw save checks the bytes first and drops the in-memory copy.
//
// One store per folder and process; it is used from one thread.

#include <cassert>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/storage/SaveBatch.h"
#include "engine/storage/SaveCodec.h"
#include "engine/storage/SaveFileLoader.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/SaveIdentifier.h"
#include "engine/storage/SaveJournal.h"
#include "engine/storage/SaveNotice.h"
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

    // Hears of every write's outcome and of damaged or newer files; empty for none.
    void SetListener(SaveNoticeListener listener) { listener_ = std::move(listener); }

    // Stores the value at "File?tag=key", replacing the file on disk before returning.
    template <class T>
    SaveStatus Save(std::string_view identifier, const T& value) {
        SaveBatch batch;
        batch.Save(identifier, value);
        return Commit(batch);
    }

    // Applies every change of the batch, or none: the files on disk and in memory end
    // as they were or as the batch makes them. A refused change (a bad identifier, an
    // unregistered record type, a file of a newer format) refuses the whole batch. A
    // batch over several files that is interrupted after its journal reached the disk
    // is completed at the next write or start; the store then already serves its
    // content, and the call reports the failure.
    SaveStatus Commit(const SaveBatch& batch);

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

    // The complete bytes of the file, after the same checks as any read. A damaged file
    // without a good copy is refused (Malformed), not given as absent.
    SaveResult<std::vector<std::uint8_t>> LoadRaw(std::string_view identifier);
    // Replaces the complete file with the bytes when they form a valid save file; any
    // other bytes are refused and nothing changes. No bytes at all remove the file
    // (the raw form of a file that does not exist).
    SaveStatus SaveRaw(std::string_view identifier, std::span<const std::uint8_t> bytes);

    // Whether the file was found damaged without a good copy (so that it reads as
    // absent), and has not been written since.
    bool Lost(std::string_view file);

    // Forgets every in-memory copy; the next read of each file goes to disk.
    void DropCache() { files_.clear(); }

private:
    struct CachedFile : LoadedSaveFile {
        // Content of an unfinished commit, served until its journal is applied.
        bool Pinned = false;
    };
    // A file's content as a commit leaves it.
    struct Planned {
        std::string File;
        bool Exists = false;
        SaveEntries Entries;
        // The exact bytes to write, when a whole file was given and nothing changed it since.
        std::optional<std::vector<std::uint8_t>> Bytes;
    };

    // Takes the lock and completes an unfinished commit first. For a write, a commit
    // that still cannot be completed fails the call.
    SaveResult<SaveFolder::Lock> Locked(bool forWrite);
    // Applies the journal left in the folder, if any; the lock must be held.
    SaveStatus Recover();
    // Puts back the last good copy of each file a damaged journal shows its commit had
    // already changed, so that the folder holds what it held before the commit; the
    // number of files put back. The lock must be held.
    int RollBack(std::span<const std::uint8_t> damagedJournal);
    // Writes the journal's files (skipping those already equal when checking) and
    // removes it; the caches take the journal's content. The lock must be held.
    SaveStatus ApplyJournal(const SaveJournal& journal, bool checkCurrent);
    // Writes one file as planned, keeping the old one as its backup; the lock must be held.
    SaveStatus WritePlanned(const Planned& plan);
    void Notify(SaveNoticeKind kind, std::string file, std::string message) const;
    SaveResult<const SaveEntry*> Get(std::string_view identifier);
    // The in-memory copy of a file, loaded when there is none.
    SaveResult<CachedFile*> Cached(const std::string& file);
    // The in-memory copy, reloaded when the file on disk was replaced since; the
    // folder's lock must be held.
    SaveResult<CachedFile*> Fresh(const std::string& file);

    SaveStatus Unregistered(std::string_view identifier) const;
    SaveStatus WrongType(std::string_view identifier, const SaveEntry& entry, SaveKind kind,
                         std::string_view typeName) const;
    SaveStatus Malformed(std::string_view identifier) const;
    // The failure of a load that found a value it cannot read, told to the listener.
    SaveStatus Unreadable(std::string_view identifier, SaveStatus status) const;

    SaveFolder folder_;
    std::map<std::string, CachedFile, std::less<>> files_;
    SaveNoticeListener listener_;
};

}  // namespace engine
