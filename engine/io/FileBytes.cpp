/*
 * Loads a regular file by mapping it, or by reading it into a buffer when mapping is not allowed,
 * fails or sees the size change. A non-null mapped_ tells which of the two holds the bytes. For a
 * mapping, ReadingAt calls MoveWindow, which gives back pages behind the reader and asks for those
 * ahead. Moving an object empties its source, so a mapping has one owner that unmaps it.
 */
#include "engine/io/FileBytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// Reads up to `length` bytes from the start of the file; fewer when it shrank meanwhile.
bool ReadAll(int fd, std::size_t length, std::vector<std::uint8_t>& bytes, std::string& error) {
    bytes.resize(length);
    std::size_t done = 0;
    // pread may return fewer bytes than asked, so the loop goes on from done until length or the
    // end of the file; a call interrupted by a signal is simply repeated.
    while (done < length) {
        ssize_t got = ::pread(fd, bytes.data() + done, length - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = std::strerror(errno);
            bytes.clear();
            return false;
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return true;
}

}  // namespace

// Nulling the source's mapping leaves its destructor nothing to unmap.
FileBytes::FileBytes(FileBytes&& other) noexcept
    : mapped_(std::exchange(other.mapped_, nullptr)),
      mappedSize_(std::exchange(other.mappedSize_, 0)),
      released_(std::exchange(other.released_, 0)),
      populated_(std::exchange(other.populated_, 0)),
      next_(std::exchange(other.next_, 0)),
      buffer_(std::move(other.buffer_)) {}

FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    if (this != &other) {
        // The old mapping must go before mapped_ is overwritten, or nothing could unmap it any
        // more. The self check keeps this from destroying the very bytes being moved.
        Release();
        mapped_ = std::exchange(other.mapped_, nullptr);
        mappedSize_ = std::exchange(other.mappedSize_, 0);
        released_ = std::exchange(other.released_, 0);
        populated_ = std::exchange(other.populated_, 0);
        next_ = std::exchange(other.next_, 0);
        buffer_ = std::move(other.buffer_);
    }
    return *this;
}

FileBytes::~FileBytes() { Release(); }

void FileBytes::Release() noexcept {
    if (mapped_) ::munmap(const_cast<std::uint8_t*>(mapped_), mappedSize_);
    mapped_ = nullptr;
    mappedSize_ = 0;
    released_ = populated_ = next_ = 0;
    buffer_.clear();
}

void FileBytes::MoveWindow(std::size_t offset) noexcept {
    // Acts again half a stretch on, while pages ahead are still left. A call at 0 asks for the
    // first 512 KiB and sets the next move to 256 KiB; a call there gives back the first 256 KiB
    // and asks for those from 512 to 768 KiB.
    next_ = offset + kReadWindow / 2;
    static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    auto* start = const_cast<std::uint8_t*>(mapped_);
    // Rounded down to whole pages, since the page holding offset is still being read: with pages
    // of 4096 bytes, offset 10000 gives 8192. The min keeps an offset past the end inside the
    // mapping.
    const std::size_t done = std::min(offset, mappedSize_) / page * page;
    if (done > released_) {
        ::madvise(start + released_, done - released_, MADV_DONTNEED);
        released_ = done;
    }
    // Skips what was already asked for; a reader that jumped beyond it starts at its own page, not
    // at the gap.
    const std::size_t from = std::max(populated_, done);
    const std::size_t to = std::min(mappedSize_, offset + kReadWindow);
    if (to > from) {
#ifdef MADV_POPULATE_READ
        // Where the system cannot, the pages come with their first read.
        ::madvise(start + from, to - from, MADV_POPULATE_READ);
#endif
        populated_ = to;
    }
}

std::vector<std::uint8_t> FileBytes::TakeBuffer() {
    std::vector<std::uint8_t> bytes;
    if (mapped_) {
        bytes.assign(mapped_, mapped_ + mappedSize_);
    } else {
        bytes = std::move(buffer_);
    }
    // Only now, because the copy above still reads the mapping. The object is empty afterwards
    // either way.
    Release();
    return bytes;
}

bool FileBytes::Open(const std::string& path, FileBytes& out, std::string& error, Mapping mapping) {
    // Drops what out held before, so a failed open leaves no old bytes behind.
    out = FileBytes();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return false;
    }
    const auto length = static_cast<std::size_t>(info.st_size);
    bool ok = true;
    // mmap refuses a length of zero, so an empty file succeeds with neither a mapping nor a read.
    if (length > 0 && mapping == Mapping::Allowed) {
        // A small file is populated at once: one call maps every page of the page cache
        // instead of a fault per page while it is parsed. A large one is mapped a
        // stretch at a time as it is read (ReadingAt).
        const int populate = length <= kReadWindow ? MAP_POPULATE : 0;
        void* mapped = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE | populate, fd, 0);
        struct stat after {};
        if (mapped != MAP_FAILED && (::fstat(fd, &after) != 0 || after.st_size != info.st_size)) {
            // It changed size while being mapped: read what it holds now instead.
            ::munmap(mapped, length);
            mapped = MAP_FAILED;
        }
        if (mapped != MAP_FAILED) {
            out.mapped_ = static_cast<const std::uint8_t*>(mapped);
            out.mappedSize_ = length;
            // A fully populated file counts as asked for to its end, so the ReadingAt below
            // requests nothing more; for a large file it requests the first stretch.
            out.populated_ = populate != 0 ? length : 0;
            out.ReadingAt(0);
        }
    }
    if (!out.mapped_ && length > 0) ok = ReadAll(fd, length, out.buffer_, error);
    ::close(fd);
    // A mapping keeps its own reference to the file, so it outlives the closed descriptor.
    return ok;
}

}  // namespace engine
