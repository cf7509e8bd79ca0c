#pragma once
// A folder of a benchmark's own under the system's temporary folder, named after the
// benchmark and the process, removed with everything in it when the object goes.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace quorvel::bench {

struct ScratchFolder {
    std::filesystem::path Path;

    explicit ScratchFolder(const std::string& name) {
        Path = std::filesystem::temp_directory_path() / ("quorvel-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

}  // namespace quorvel::bench
