/*
 * Does the disk work for save files in one folder: locking, reading, replacing, removing and
 * setting aside. Acquire comes first and its Lock must live as long as the work, since temporary
 * files found under the lock are taken for leftovers. Replace writes a temporary file, flushes it,
 * keeps the old bytes as a backup and renames the new file into place, so the name leads to either
 * the old content or the new. Most steps first ask SaveIoFaults for an error to simulate.
 */
#include "engine/storage/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// Counts replacements and removals by this process across all folders.
std::atomic<std::uint64_t> changes{0};

SaveIoFaults::Injector& Injector_() {
    static SaveIoFaults::Injector injector;
    return injector;
}

SaveStatus IoFailure(SaveIoStep step, const std::string& path, int error) {
    return SaveStatus::Failure(SaveErrorCode::Io,
                               Str("cannot ", SaveIoStepName(step), " ", path, ": ",
                                   std::generic_category().message(error)));
}

// A file replaced by rename normally gets another inode, and one rewritten in place another time
// or size, so comparing these fields shows a change without reading the content.
SaveFileIdentity IdentityOf(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, static_cast<std::int64_t>(st.st_mtim.tv_sec),
            static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}

// Writes every byte, or returns the errno that stopped it.
int WriteAll(int fd, std::span<const std::uint8_t> bytes, std::string_view name) {
    // A simulated failure first writes half of the bytes, 5 of 10 for example, so the temporary
    // file looks like one from an interrupted write.
    if (int error = SaveIoFaults::Check(SaveIoStep::Write, name)) {
        [[maybe_unused]] auto written = ::write(fd, bytes.data(), bytes.size() / 2);
        return error;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked; the loop goes on from where it stopped.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// A new or renamed name is an entry of the folder, so it survives a power loss for certain only
// once the folder itself is flushed.
int FlushPath(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fsync(fd) < 0 ? errno : 0;
    ::close(fd);
    return error;
}

// Copies the file's bytes into a new file at copy (which must not exist) and flushes it;
// the errno that stopped it, or 0.
int CopyFile(const std::string& from, const std::string& copy) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno;
    int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        int error = errno;
        ::close(in);
        return error;
    }
    int error = 0;
    std::uint8_t buffer[16384];
    while (!error) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = errno;
        if (n <= 0) break;
        for (ssize_t done = 0; done < n && !error;) {
            ssize_t w = ::write(out, buffer + done, static_cast<std::size_t>(n - done));
            // An interrupted write changes neither error nor done, so the loop tries the same
            // bytes again.
            if (w < 0 && errno != EINTR) error = errno;
            if (w > 0) done += w;
        }
    }
    if (!error && ::fsync(out) < 0) error = errno;
    ::close(in);
    // Closing can report a late write error; it counts only if no earlier error is held.
    if (::close(out) < 0 && !error) error = errno;
    // A partial copy is removed, so the caller finds either a complete copy or none.
    if (error) ::unlink(copy.c_str());
    return error;
}

// Has no colons or spaces, so it fits in a file name.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Uses lstat, so a symbolic link whose target is gone still counts as a taken name.
bool PathExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::string_view SaveIoStepName(SaveIoStep step) {
    switch (step) {
        case SaveIoStep::CreateFolder: return "create folder";
        case SaveIoStep::Lock: return "lock";
        case SaveIoStep::Open: return "open";
        case SaveIoStep::Read: return "read";
        case SaveIoStep::Write: return "write";
        case SaveIoStep::FlushFile: return "flush";
        case SaveIoStep::Backup: return "back up";
        case SaveIoStep::Rename: return "rename into";
        case SaveIoStep::FlushFolder: return "flush the folder of";
        case SaveIoStep::Remove: return "remove";
    }
    return "use";
}

void SaveIoFaults::Set(Injector injector) { Injector_() = std::move(injector); }

int SaveIoFaults::Check(SaveIoStep step, std::string_view fileName) {
    const Injector& injector = Injector_();
    return injector ? injector(step, fileName) : 0;
}

SaveFolder::SaveFolder(std::string path) { SetPath(std::move(path)); }

// Trailing slashes go, but a lone "/" stays. Acquire needs this to find the parent: for "a/b/"
// parent_path gives "a/b", for "a/b" it gives "a". Clearing cleaned_ makes the next Acquire look
// for leftovers in the new folder.
void SaveFolder::SetPath(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    path_ = std::move(path);
    cleaned_ = false;
}

// A negative descriptor marks a Lock that holds nothing.
SaveFolder::Lock::~Lock() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

// Waits until the lock is free. The lock belongs to the opened file, not to the process, so a
// second Acquire on the same folder while the first Lock is still held by the same thread would
// wait forever.
SaveResult<SaveFolder::Lock> SaveFolder::Acquire() {
    if (int error = SaveIoFaults::Check(SaveIoStep::CreateFolder, "")) return IoFailure(SaveIoStep::CreateFolder, path_, error);
    std::error_code code;
    bool created = std::filesystem::create_directories(path_, code);
    if (code) return IoFailure(SaveIoStep::CreateFolder, path_, code.value());
    if (created && flush_) {
        std::string parent = std::filesystem::path(path_).parent_path().string();
        // The result is dropped: a failed flush here does not stop the lock from being taken.
        if (!parent.empty()) FlushPath(parent);
    }

    std::string lockPath = PathOf(".lock");
    if (int error = SaveIoFaults::Check(SaveIoStep::Lock, ".lock")) return IoFailure(SaveIoStep::Lock, lockPath, error);
    // A file of its own carries the lock, because save files are replaced by rename and a lock on
    // one would stay with the old file.
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return IoFailure(SaveIoStep::Lock, lockPath, errno);
    while (::flock(fd, LOCK_EX) < 0) {
        if (errno == EINTR) continue;
        int error = errno;
        ::close(fd);
        return IoFailure(SaveIoStep::Lock, lockPath, error);
    }
    // From here the Lock owns the descriptor and releases it on the way out.
    Lock lock(fd);
    if (!cleaned_) {
        RemoveStaleTemporaries();
        cleaned_ = true;
    }
    return lock;
}

void SaveFolder::RemoveStaleTemporaries() {
    // Every writer holds the lock while its temporary file exists, so any left now
    // belongs to a writer that died.
    std::error_code code;
    for (const auto& entry : std::filesystem::directory_iterator(path_, code)) {
        std::string name = entry.path().filename().string();
        // Matches the names TemporaryName makes, such as "a.sav.tmp-42-0".
        if (name.find(".tmp-") == std::string::npos || !entry.is_regular_file(code)) continue;
        if (::unlink(entry.path().c_str()) == 0) Debug::LogWarning(Str("Removed an unfinished save file ", entry.path().string()));
    }
}

SaveResult<std::optional<SaveFolder::FileBytes>> SaveFolder::Read(std::string_view name) const {
    std::string path = PathOf(name);
    if (int error = SaveIoFaults::Check(SaveIoStep::Read, name)) return IoFailure(SaveIoStep::Read, path, error);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is a success without a value; other errors are failures.
        if (errno == ENOENT) return std::optional<FileBytes>();
        return IoFailure(SaveIoStep::Read, path, errno);
    }
    FileBytes file;
    struct stat st;
    // Taken from the open descriptor, so the identity belongs to the bytes read below even if the
    // name is given to another file meanwhile.
    if (::fstat(fd, &st) < 0) {
        int error = errno;
        ::close(fd);
        return IoFailure(SaveIoStep::Read, path, error);
    }
    file.Identity = IdentityOf(st);
    // The size is only a first guess; the loop reads until the end of the file.
    file.Bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    for (;;) {
        // Keeps room in the buffer, since a read of zero bytes would look like the end. A 100-byte
        // file fills 100, the buffer grows to 4196, the next read returns 0 and the result is cut
        // back to 100.
        if (done == file.Bytes.size()) file.Bytes.resize(done + 4096);
        ssize_t n = ::read(fd, file.Bytes.data() + done, file.Bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            return IoFailure(SaveIoStep::Read, path, error);
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    file.Bytes.resize(done);
    return std::optional<FileBytes>(std::move(file));
}

// Any failure of stat, not just a missing file, gives no identity.
std::optional<SaveFileIdentity> SaveFolder::Identify(std::string_view name) const {
    struct stat st;
    if (::stat(PathOf(name).c_str(), &st) < 0) return std::nullopt;
    return IdentityOf(st);
}

// The process id keeps processes apart and the counter keeps calls within one process apart.
std::string SaveFolder::TemporaryName(std::string_view name) const {
    static std::atomic<unsigned> counter{0};
    return Str(name, ".tmp-", ::getpid(), "-", counter++);
}

int SaveFolder::FlushFolder(std::string_view name) const {
    if (int error = SaveIoFaults::Check(SaveIoStep::FlushFolder, name)) return error;
    return FlushPath(path_);
}

std::uint64_t SaveFolder::ChangeCount() { return changes.load(std::memory_order_relaxed); }

void SaveFolder::KeepBackup(std::string_view name) {
    // A second name for the current bytes, moved over the previous backup in one step.
    std::string current = PathOf(name);
    // link cannot replace an existing name, so the old backup is replaced by a rename from a
    // temporary name.
    std::string link = PathOf(TemporaryName(name));
    int error = SaveIoFaults::Check(SaveIoStep::Backup, name);
    if (!error && ::link(current.c_str(), link.c_str()) < 0) error = errno;
    // A file system without hard links (the browser's storage) keeps a copy instead.
    if (error == EMLINK || error == ENOTSUP || error == ENOSYS) error = CopyFile(current, link);
    // Without a current file there is nothing to keep, and an older backup stays.
    if (error == ENOENT) return;
    if (!error && ::rename(link.c_str(), PathOf(BackupName(name)).c_str()) < 0) error = errno;
    // When the backup already is the current file (an earlier replacement failed after
    // keeping it), the rename succeeds without moving anything and the link stays.
    ::unlink(link.c_str());
    // Only a warning: the caller goes on to replace or remove the file without a fresh backup.
    if (error) {
        Debug::LogWarning(Str("Cannot keep a backup of ", current, ": ", std::generic_category().message(error),
                              "; an older backup may remain"));
    }
}

SaveFolder::WriteOutcome SaveFolder::Replace(std::string_view name, std::span<const std::uint8_t> bytes, SaveBackup backup) {
    std::string target = PathOf(name);
    if (int error = SaveIoFaults::Check(SaveIoStep::Open, name)) return WriteOutcome::Failed(IoFailure(SaveIoStep::Open, target, error));
    std::string temporary;
    int fd = -1;
    // O_EXCL refuses a name already in use, and the next attempt gets a new one from the counter.
    // Other errors end the loop at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = PathOf(TemporaryName(name));
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return WriteOutcome::Failed(IoFailure(SaveIoStep::Open, temporary, errno));

    // Gives up before the target has changed. The error comes in as an argument, so close and
    // unlink cannot overwrite it through errno.
    auto abandon = [&](SaveIoStep step, int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return WriteOutcome::Failed(IoFailure(step, target, error));
    };
    if (int error = WriteAll(fd, bytes, name)) return abandon(SaveIoStep::Write, error);
    // The bytes must be on disk before the rename, or a power loss could leave the name pointing
    // at incomplete content.
    if (flush_) {
        int error = SaveIoFaults::Check(SaveIoStep::FlushFile, name);
        if (!error && ::fdatasync(fd) < 0) error = errno;
        if (error) return abandon(SaveIoStep::FlushFile, error);
    }
    struct stat st;
    // Taken after the last write. Renaming keeps inode, size and modification time, so this is
    // also the identity of the target.
    if (::fstat(fd, &st) < 0) return abandon(SaveIoStep::Write, errno);
    int closed = ::close(fd);
    // Cleared before the result is tested, so abandon does not close the descriptor a second time.
    fd = -1;
    if (closed < 0) return abandon(SaveIoStep::Write, errno);

    // Done once the new file is complete and while the name still leads to the old bytes.
    if (backup == SaveBackup::Keep) KeepBackup(name);
    int error = SaveIoFaults::Check(SaveIoStep::Rename, name);
    if (!error && ::rename(temporary.c_str(), target.c_str()) < 0) error = errno;
    if (error) return abandon(SaveIoStep::Rename, error);

    changes.fetch_add(1, std::memory_order_relaxed);
    WriteOutcome outcome;
    outcome.Replaced = true;
    outcome.Identity = IdentityOf(st);
    if (flush_) {
        // The new file is already in place, so a failed flush is reported in Status while Replaced
        // stays true.
        if (int flushError = FlushFolder(name)) outcome.Status = IoFailure(SaveIoStep::FlushFolder, target, flushError);
    }
    return outcome;
}

SaveFolder::WriteOutcome SaveFolder::Remove(std::string_view name, SaveBackup backup) {
    std::string target = PathOf(name);
    if (backup == SaveBackup::Keep) KeepBackup(name);
    int error = SaveIoFaults::Check(SaveIoStep::Remove, name);
    // A file that is already gone counts as removed, and the change count still goes up.
    if (!error && ::unlink(target.c_str()) < 0 && errno != ENOENT) error = errno;
    if (error) return WriteOutcome::Failed(IoFailure(SaveIoStep::Remove, target, error));
    changes.fetch_add(1, std::memory_order_relaxed);
    WriteOutcome outcome;
    outcome.Replaced = true;
    if (flush_) {
        if (int flushError = FlushFolder(name)) outcome.Status = IoFailure(SaveIoStep::FlushFolder, target, flushError);
    }
    return outcome;
}

SaveResult<std::string> SaveFolder::MoveAside(std::string_view name) {
    std::string base = Str(name, ".damaged-", UtcStamp());
    std::string aside = base;
    // rename would overwrite an existing file, so a taken name gets "-2", then "-3" and so on.
    for (int n = 2; PathExists(PathOf(aside)); ++n) aside = Str(base, "-", n);
    int error = SaveIoFaults::Check(SaveIoStep::Rename, aside);
    if (!error && ::rename(PathOf(name).c_str(), PathOf(aside).c_str()) < 0) error = errno;
    if (error) return IoFailure(SaveIoStep::Rename, PathOf(aside), error);
    // The file has already moved, so a failed flush does not turn the result into a failure.
    if (flush_) FlushFolder(name);
    return aside;
}

}  // namespace engine
