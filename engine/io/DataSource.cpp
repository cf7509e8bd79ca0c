/*
 * Serves whole-file reads either inside Get or on one worker thread that takes requests in the
 * order they were sent. The mutex guards the queue and the stop flag, while a result reaches its
 * poller through the request's own atomic flag. Caller and worker share ownership of a request, so
 * it lives until both let go.
 */
#include "engine/io/DataSource.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace engine {

void DataRequest::Complete(std::vector<std::uint8_t> bytes, std::string error) {
    CompleteWith(FileBytes(std::move(bytes)), std::move(error));
}

void DataRequest::CompleteWith(FileBytes file, std::string error) {
    file_ = std::move(file);
    error_ = std::move(error);
    // Stored last: the release pairs with the acquire in IsDone, so a thread that sees true also
    // sees the bytes and the error.
    done_.store(true, std::memory_order_release);
}

FileDataSource::FileDataSource(Mode mode) : mode_(mode) {}

FileDataSource::~FileDataSource() {
    {
        // Set under the lock, or the worker could test the flag, miss the notification and then
        // sleep for ever while join waits.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

bool FileDataSource::ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    bytes.clear();
    struct stat info {};
    // Looked at before opening, because opening a FIFO for reading would block until a writer
    // came.
    if (::stat(path.c_str(), &info) != 0) {
        error = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t read = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        error = "read error";
        bytes.clear();
        return false;
    }
    bytes.resize(read);  // the file may have shrunk meanwhile
    return true;
}

std::shared_ptr<DataRequest> FileDataSource::Get(const std::string& location) {
    auto request = std::make_shared<DataRequest>(location);
    if (mode_ == Mode::Immediate) {
        FileBytes file;
        std::string error;
        // The result can be ignored: a failure leaves its text in error, which the request
        // carries.
        FileBytes::Open(location, file, error);
        request->CompleteWith(std::move(file), std::move(error));
        return request;
    }
    {
        std::lock_guard lock(mutex_);
        pending_.push_back(request);
        // Started by the first request, under the lock so that two callers cannot both start it.
        if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    }
    wake_.notify_one();
    return request;
}

void FileDataSource::Work() {
    for (;;) {
        std::shared_ptr<DataRequest> request;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
            // Stopping goes before waiting requests: those still queued are dropped and never
            // become done.
            if (stopping_) return;
            request = pending_.front();
            pending_.pop_front();
        }
        // Read outside the lock, so Get never waits for the disk.
        FileBytes file;
        std::string error;
        FileBytes::Open(request->Location(), file, error);
        request->CompleteWith(std::move(file), std::move(error));
    }
}

}  // namespace engine
