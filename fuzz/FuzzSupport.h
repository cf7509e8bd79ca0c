#pragma once
// Helpers shared by the fuzz targets: a scratch folder that lives as long as the
// process, and the input as text.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Crc32.h"

namespace quorvel::fuzzing {

// A folder of the process's own, in memory where the system offers it (/dev/shm), so
// targets that go through files do not wear the disk. Emptied on request, removed at
// exit.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view name) {
        std::error_code error;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        path_ = base / ("quorvel-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_, error);
    }
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string String() const { return path_.string(); }

    // Removes everything inside, keeping the folder.
    void Clear() const {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(path_, error)) {
            std::filesystem::remove_all(entry.path(), error);
        }
    }
    // Writes a file (its folders made as needed).
    void Write(const std::filesystem::path& relative, std::string_view bytes) const {
        std::filesystem::path file = path_ / relative;
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path path_;
};

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A save file from a fuzz input. The first byte is a mode: when it is odd, the body
// length and the checksum of the rest are rewritten to match its bytes, so mutations
// reach the tag parser instead of stopping at the checksum; when even, the rest is
// used as it is, damage and all.
inline std::vector<std::uint8_t> SaveFileInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return {};
    std::vector<std::uint8_t> bytes(data + 1, data + size);
    constexpr std::size_t kHeader = 12;
    constexpr std::size_t kChecksum = 4;
    if ((data[0] & 1) == 0 || bytes.size() < kHeader + kChecksum) return bytes;
    auto put = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    put(8, static_cast<std::uint32_t>(bytes.size() - kHeader - kChecksum));
    put(bytes.size() - kChecksum, engine::Crc32(std::span(bytes).first(bytes.size() - kChecksum)));
    return bytes;
}

// Stops the process the way a sanitizer would when a target finds a broken promise.
[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "fuzz target: %s\n", what);
    __builtin_trap();
}

}  // namespace quorvel::fuzzing
