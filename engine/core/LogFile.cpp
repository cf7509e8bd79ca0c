/*
 * Appends log lines to a size-limited file, opening it on the first write. Write holds the mutex
 * throughout; Open and Rotate take no lock themselves and rely on that.
 */
#include "engine/core/LogFile.h"

#include <filesystem>
#include <system_error>

#include "engine/core/UtcTime.h"

namespace engine {

LogFile::LogFile(std::string path, Limits limits) : path_(std::move(path)), limits_(limits) {}

LogFile::~LogFile() {
    if (file_) std::fclose(file_);
}

bool LogFile::Open() {
    if (file_) return true;
    // One failed open is final: later lines are dropped without retrying or repeating the message.
    if (failed_) return false;
    std::error_code code;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), code);
    file_ = std::fopen(path_.c_str(), "ab");
    if (!file_) {
        failed_ = true;
        std::fprintf(stderr, "quorvel: cannot write the log %s; its messages are dropped\n", path_.c_str());
        return false;
    }
    size_ = std::filesystem::file_size(path_, code);
    if (code) size_ = 0;
    return true;
}

// Shifts from the oldest down so no name is overwritten too early: with Keep 2, ".2" is removed,
// ".1" becomes ".2", the current file ".1". Missing files merely set the ignored code.
void LogFile::Rotate() {
    std::fclose(file_);
    file_ = nullptr;
    std::error_code code;
    std::filesystem::remove(path_ + "." + std::to_string(limits_.Keep), code);
    for (int i = limits_.Keep - 1; i >= 1; --i) {
        std::filesystem::rename(path_ + "." + std::to_string(i), path_ + "." + std::to_string(i + 1), code);
    }
    if (limits_.Keep > 0) {
        std::filesystem::rename(path_, path_ + ".1", code);
    } else {
        std::filesystem::remove(path_, code);
    }
}

void LogFile::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    if (!Open()) return;
    std::string line = Str(UtcNowIso8601(), " [", LogLevelName(level), "] ", text, "\n");
    // An empty file is never rotated, so a line longer than MaxBytes is still written.
    if (size_ > 0 && size_ + line.size() > limits_.MaxBytes) {
        Rotate();
        if (!Open()) return;
    }
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size()) return;
    // Warnings and errors reach the disk at once: they are what someone reads after a crash.
    if (level != LogLevel::Log) std::fflush(file_);
    size_ += line.size();
}

}  // namespace engine
