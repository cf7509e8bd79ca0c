#pragma once
// Asynchronous whole-file reads from the read-only data folder. A caller sends a
// request and polls IsDone once a frame (or at any interval); a missing or unreadable
// file completes with an error text and no bytes. Plain files are mapped where they
// can be (FileBytes.h).

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/FileBytes.h"

namespace engine {

class DataRequest {
public:
    explicit DataRequest(std::string location) : location_(std::move(location)) {}

    // True once the read has finished, well or not. Bytes and Error are valid then.
    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    const std::string& Location() const { return location_; }
    // Empty when the read succeeded.
    const std::string& Error() const { return error_; }
    // The file's bytes, mapped or read.
    const FileBytes& File() const { return file_; }
    // Hands the bytes over to the caller.
    FileBytes TakeFile() { return std::move(file_); }
    // Hands the bytes over as a buffer (a copy when they are mapped).
    std::vector<std::uint8_t> TakeBytes() { return file_.TakeBuffer(); }

    // Completes the request; called once by the source that serves it.
    void Complete(std::vector<std::uint8_t> bytes, std::string error);
    // The same with bytes that may be mapped.
    void CompleteWith(FileBytes file, std::string error);

private:
    std::string location_;
    FileBytes file_;
    std::string error_;
    std::atomic<bool> done_{false};
};

class DataSource {
public:
    virtual ~DataSource() = default;
    // Starts reading the whole file at location.
    virtual std::shared_ptr<DataRequest> Get(const std::string& location) = 0;
};

// Reads plain files. Threaded: on a worker thread, so a request completes some time
// after it was sent. Immediate: within Get, for tools that need no frame loop.
class FileDataSource final : public DataSource {
public:
    enum class Mode { Threaded, Immediate };
    explicit FileDataSource(Mode mode = Mode::Threaded);
    ~FileDataSource() override;

    std::shared_ptr<DataRequest> Get(const std::string& location) override;

    // Reads a whole file; returns false and an error text when it cannot.
    static bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error);

private:
    void Work();

    Mode mode_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<DataRequest>> pending_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
