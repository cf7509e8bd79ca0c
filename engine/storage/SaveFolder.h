#pragma once
// A folder of save files and the durable operations on it. Every replacement writes a
// temporary file with a unique name in the same folder, flushes it to disk, renames
// it over the old file and flushes the folder, so a crash or a kill at any moment
// leaves the old file or the new one whole. The old file is kept as "<name>.bak"
// (a second name for the same bytes, so keeping it copies nothing). Writers in
// several processes take the folder's lock (flock on ".lock") around each operation.
//
// All operations but Acquire expect the caller to hold the lock.

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SaveResult.h"

namespace engine {

// Steps of the folder's operations, where a test can inject a failure.
enum class SaveIoStep { CreateFolder, Lock, Open, Read, Write, FlushFile, Backup, Rename, FlushFolder, Remove };

// The step's name as messages show it ("write").
std::string_view SaveIoStepName(SaveIoStep step);

// Makes chosen steps fail as if the system had refused them, for tests. The injector
// returns the errno to fail with, or 0 to let the step run. A failed Write has already
// written half of its bytes, as a full disk would.
class SaveIoFaults {
public:
    using Injector = std::function<int(SaveIoStep step, std::string_view fileName)>;
    SaveIoFaults() = delete;
    // Installs an injector; an empty one removes it.
    static void Set(Injector injector);
    // The errno the step should fail with, or 0.
    static int Check(SaveIoStep step, std::string_view fileName);
};

// What tells two versions of a file apart: a replaced file is a new inode.
struct SaveFileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    std::int64_t ModifiedSeconds = 0;
    std::int64_t ModifiedNanoseconds = 0;
    bool operator==(const SaveFileIdentity&) const = default;
};

// Whether a replacement keeps the old file as "<name>.bak".
enum class SaveBackup { Keep, None };

class SaveFolder {
public:
    // The folder at the path; nothing is touched until first used.
    explicit SaveFolder(std::string path);

    // The folder's path, without a trailing "/".
    const std::string& Path() const { return path_; }
    // Points at another folder.
    void SetPath(std::string path);
    // With false, writes skip the flushes to disk (benchmarks only); still atomic.
    void SetFlushToDisk(bool flush) { flush_ = flush; }
    // Whether writes flush to disk (true unless turned off).
    bool FlushToDisk() const { return flush_; }

    // The folder's lock while it lives.
    class Lock {
    public:
        Lock(Lock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
        Lock& operator=(Lock&&) = delete;
        Lock(const Lock&) = delete;
        ~Lock();

    private:
        friend class SaveFolder;
        explicit Lock(int fd) : fd_(fd) {}
        int fd_;
    };

    // Takes the lock, creating the folder when needed, and waits while another process
    // holds it. The first time, removes temporary files that killed writers left.
    SaveResult<Lock> Acquire();

    struct FileBytes {
        std::vector<std::uint8_t> Bytes;
        SaveFileIdentity Identity;
    };
    // The file's bytes and identity; nothing when it does not exist.
    SaveResult<std::optional<FileBytes>> Read(std::string_view name) const;
    // The identity of the file now on disk; nothing when it does not exist.
    std::optional<SaveFileIdentity> Identify(std::string_view name) const;

    struct WriteOutcome {
        SaveStatus Status;
        // True when the new content is in place (it may still lack the folder flush).
        bool Replaced = false;
        std::optional<SaveFileIdentity> Identity;

        // A write that failed before changing anything.
        static WriteOutcome Failed(SaveStatus status) { return {std::move(status), false, std::nullopt}; }
    };
    // Replaces the whole file with the bytes, durably. On a failure before the rename
    // the old file is untouched and no temporary file is left.
    WriteOutcome Replace(std::string_view name, std::span<const std::uint8_t> bytes, SaveBackup backup);
    // Removes the file (keeping it as the backup when asked); a missing file is fine.
    WriteOutcome Remove(std::string_view name, SaveBackup backup);
    // Renames the file to "<name>.damaged-<UTC time>" for inspection; the new name.
    SaveResult<std::string> MoveAside(std::string_view name);

    // How many files were replaced or removed in any folder by this process: a backend
    // that keeps the folders in memory writes them out when the count moves.
    static std::uint64_t ChangeCount();

    // "<name>.bak".
    static std::string BackupName(std::string_view name) { return std::string(name) + ".bak"; }
    // The full path of a file in the folder.
    std::string PathOf(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    void KeepBackup(std::string_view name);
    int FlushFolder(std::string_view name) const;
    std::string TemporaryName(std::string_view name) const;
    void RemoveStaleTemporaries();

    std::string path_;
    bool flush_ = true;
    bool cleaned_ = false;
};

}  // namespace engine
