/*
 * Gives a test its own directory for as long as the object lives, so the object must outlive
 * whatever uses its paths. Copying is deleted because a second owner would remove the same tree.
 * The free functions move whole files as raw bytes and report no failure: a file that cannot be
 * opened reads as empty.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes away, and whole-file helpers for tests.

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace testing_support {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        // The process id separates test programs running at once, the counter separates folders
        // within one process, and the clock stamp covers a process id that is used again later.
        path_ = std::filesystem::temp_directory_path() /
                ("quorvel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                 std::to_string(stamp));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code code;
        // The error code overload keeps a failed removal from throwing out of the destructor,
        // which would end the program.
        std::filesystem::remove_all(path_, code);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string String() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Names of the files in the folder that contain the text.
    std::vector<std::string> FilesContaining(const std::string& text) const {
        std::vector<std::string> names;
        std::error_code code;
        // A folder that cannot be opened yields an empty list. Names come in no particular order,
        // and subfolders count too.
        for (const auto& entry : std::filesystem::directory_iterator(path_, code)) {
            std::string name = entry.path().filename().string();
            if (name.find(text) != std::string::npos) names.push_back(name);
        }
        return names;
    }

private:
    std::filesystem::path path_;
};

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace testing_support
