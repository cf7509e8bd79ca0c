#pragma once
// The whole content of a file, either mapped into memory or read into a buffer.
// Mapping spares the copy and the page faults of a buffer as large as the file; a file
// that cannot be mapped is read instead. The bytes stay valid while the object lives.
//
// A large mapped file read once from start to end can be walked with ReadingAt: the
// pages ahead of the reader are asked for a stretch at a time and the pages behind it
// are given back, so the process holds a few of its pages at any time, not all.
//
// A mapped file must not shrink while it is mapped: reading a page past its new end
// stops the process. The game's data folder is replaced only by renaming new files
// into place (the table tool does so), which leaves a mapped file as it was.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileBytes {
public:
    enum class Mapping { Allowed, Never };

    FileBytes() = default;
    // Bytes read by other means.
    explicit FileBytes(std::vector<std::uint8_t> bytes) : buffer_(std::move(bytes)) {}
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    ~FileBytes();

    // Opens the regular file at path; false, with an error text and no bytes, when it
    // cannot be opened or read.
    static bool Open(const std::string& path, FileBytes& out, std::string& error, Mapping mapping = Mapping::Allowed);

    const std::uint8_t* Data() const { return mapped_ ? mapped_ : buffer_.data(); }
    std::size_t Size() const { return mapped_ ? mappedSize_ : buffer_.size(); }
    bool Empty() const { return Size() == 0; }
    bool IsMapped() const { return mapped_ != nullptr; }
    // The bytes as a buffer: moved out when they were read, copied when mapped.
    std::vector<std::uint8_t> TakeBuffer();

    // Says that the bytes from `offset` on are read next and those before it are done
    // with. For a mapped file the whole pages before it leave the process's memory
    // (reading them again maps them again from the file, so the bytes stay valid) and
    // the next stretch after it is mapped in one request. Read bytes are kept as they
    // are. Cheap to call often: it acts once the reader has moved a stretch on.
    void ReadingAt(std::size_t offset) noexcept {
        if (mapped_ && offset >= next_) MoveWindow(offset);
    }
    // The stretch ReadingAt maps ahead and gives back at a time.
    static constexpr std::size_t kReadWindow = std::size_t{512} << 10;

private:
    void Release() noexcept;
    void MoveWindow(std::size_t offset) noexcept;

    const std::uint8_t* mapped_ = nullptr;
    std::size_t mappedSize_ = 0;
    // For a mapped file: the pages before `released_` were given back, those before
    // `populated_` were asked for; ReadingAt acts again at `next_`.
    std::size_t released_ = 0;
    std::size_t populated_ = 0;
    std::size_t next_ = 0;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace engine
