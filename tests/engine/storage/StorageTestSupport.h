#pragma once
// Shared by the storage tests (and the game's state tests): a temporary folder, whole
// file helpers, a fault injection scope, and a small record type with its serialiser.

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

#include "engine/storage/SaveFolder.h"
#include "engine/storage/SaveTypes.h"

namespace storage_testing {

// A fresh folder under the system's temporary folder, removed with its content.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        path_ = std::filesystem::temp_directory_path() /
                ("quorvel-storage-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                 std::to_string(stamp));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code code;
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

// Makes the chosen step fail with the errno for files whose name contains the text,
// while it lives.
class FaultScope {
public:
    FaultScope(engine::SaveIoStep step, int error, std::string fileContains = "") {
        engine::SaveIoFaults::Set([=](engine::SaveIoStep s, std::string_view file) {
            return s == step && file.find(fileContains) != std::string_view::npos ? error : 0;
        });
    }
    ~FaultScope() { engine::SaveIoFaults::Set(nullptr); }
    FaultScope(const FaultScope&) = delete;
    FaultScope& operator=(const FaultScope&) = delete;
};

// A small record with the three field kinds records use.
struct Point {
    std::int32_t X = 0;
    float Y = 0;
    std::string Label;
    bool operator==(const Point&) const = default;
};

inline void WritePoint(engine::SaveWriter& w, const Point& p) {
    w.Int32(p.X);
    w.Float(p.Y);
    w.Text(p.Label);
}

inline void ReadPoint(engine::SaveReader& r, Point& p) {
    p.X = r.Int32();
    p.Y = r.Float();
    p.Label = r.Text();
}

inline void RegisterPoint() { engine::SaveTypes::Register<Point>("Point", WritePoint, ReadPoint); }

}  // namespace storage_testing
