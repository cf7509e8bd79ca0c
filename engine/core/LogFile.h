#pragma once
// The log kept on disk: one line per message, with its UTC time and level, appended
// to a file that is rotated when it grows past its limit ("quorvel.log" becomes
// "quorvel.log.1", which becomes ".2", ...), so the log never takes more than
// (Keep + 1) × MaxBytes. A file that cannot be opened or written drops its lines and
// says so once on standard error; logging never fails the program.

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"

namespace engine {

class LogFile {
public:
    struct Limits {
        // The size past which the file is rotated.
        std::uintmax_t MaxBytes = 1 << 20;
        // How many rotated files are kept besides the current one.
        int Keep = 2;
    };

    // Appends to the file at the path (its folder is created when missing).
    LogFile(std::string path, Limits limits);
    explicit LogFile(std::string path) : LogFile(std::move(path), Limits{}) {}
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Appends one line; safe from any thread.
    void Write(LogLevel level, std::string_view text);

    const std::string& Path() const { return path_; }

private:
    bool Open();
    void Rotate();

    std::string path_;
    Limits limits_;
    std::mutex mutex_;
    std::FILE* file_ = nullptr;
    std::uintmax_t size_ = 0;
    bool failed_ = false;
};

}  // namespace engine
