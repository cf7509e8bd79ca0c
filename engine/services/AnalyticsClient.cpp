/*
 * Records analytics events in memory and appends them as JSON lines to a file once a folder is
 * known. LogEvent and SetFolder both end in WritePending, which continues from written_, so events
 * logged before there was a folder go out in order with the first successful write. One mutex
 * guards all of the state. Storage checks run on threads kept in checks_, which the destructor
 * joins.
 */
#include "engine/services/AnalyticsClient.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/UtcTime.h"

namespace engine {
namespace {

std::string LineOf(const AnalyticsEvent& event) {
    nlohmann::ordered_json line;
    line["event"] = event.Name;
    line["parameter"] = event.ParameterName;
    line["value"] = event.Value;
    line["time"] = event.Time;
    // Indent -1 keeps the event on one line, and the replace handler substitutes invalid UTF-8
    // where dump would otherwise throw.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

std::string_view AnalyticsStatusName(AnalyticsStatus status) {
    switch (status) {
        case AnalyticsStatus::Available: return "Available";
        case AnalyticsStatus::NoFolder: return "NoFolder";
        case AnalyticsStatus::StorageUnavailable: return "StorageUnavailable";
    }
    return "Unknown";
}

AnalyticsClient::~AnalyticsClient() {
    // The threads are moved out under the lock and joined without it: Check takes the same mutex,
    // so joining while holding it would deadlock.
    std::vector<std::thread> checks;
    {
        std::lock_guard lock(mutex_);
        checks.swap(checks_);
    }
    for (auto& check : checks) check.join();
}

void AnalyticsClient::SetFolder(std::string folder) {
    std::lock_guard lock(mutex_);
    folder_ = std::move(folder);
    // A new folder earns its own warning if writing to it fails.
    warned_ = false;
    WritePending();
}

bool AnalyticsClient::HasFolder() const {
    std::lock_guard lock(mutex_);
    return !folder_.empty();
}

std::string AnalyticsClient::EventsFile() const {
    std::lock_guard lock(mutex_);
    return folder_ + "/analytics-events.jsonl";
}

AnalyticsStatus AnalyticsClient::Check() {
    std::lock_guard lock(mutex_);
    if (folder_.empty()) return AnalyticsStatus::NoFolder;
    std::error_code code;
    std::filesystem::create_directories(folder_, code);
    if (code) return AnalyticsStatus::StorageUnavailable;
    // Append mode creates a missing file and leaves existing lines alone, so the check adds
    // nothing to the log.
    std::FILE* file = std::fopen((folder_ + "/analytics-events.jsonl").c_str(), "ae");
    if (!file) return AnalyticsStatus::StorageUnavailable;
    std::fclose(file);
    return AnalyticsStatus::Available;
}

std::shared_future<void> AnalyticsClient::CheckAndFixDependenciesAsync(std::function<void(AnalyticsStatus)> continuation) {
    auto done = std::make_shared<std::promise<void>>();
    std::shared_future<void> future = done->get_future().share();
#ifdef QUORVEL_SINGLE_THREAD
    // A build without threads checks in place, before the future is handed back.
    AnalyticsStatus status = Check();
    if (continuation) continuation(status);
    done->set_value();
    return future;
#else
    // The thread uses this, which stays valid because the destructor joins it. The continuation
    // runs without the lock, so it may call LogEvent, but it must not destroy the client, which
    // would make the thread join itself, nor throw, which would end the program.
    std::thread check([this, continuation = std::move(continuation), done] {
        AnalyticsStatus status = Check();
        if (continuation) continuation(status);
        done->set_value();
    });
    std::lock_guard lock(mutex_);
    checks_.push_back(std::move(check));
    return future;
#endif
}

void AnalyticsClient::LogEvent(std::string_view name, std::string_view parameterName, std::int32_t value) {
    std::lock_guard lock(mutex_);
    // The time is taken when the event is logged, not when its line reaches the file.
    events_.push_back({std::string(name), std::string(parameterName), value, UtcNowIso8601()});
    WritePending();
}

std::vector<AnalyticsEvent> AnalyticsClient::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

void AnalyticsClient::WritePending() {
    if (folder_.empty() || written_ == events_.size()) return;
    std::error_code code;
    std::filesystem::create_directories(folder_, code);
    // If the file cannot be opened the loop below is not entered and written_ stays put, so the
    // next call tries the same events again.
    std::FILE* file = code ? nullptr : std::fopen((folder_ + "/analytics-events.jsonl").c_str(), "ae");
    bool ok = file != nullptr;
    // written_ is the index of the first event still to write: with three events and written_ at
    // 1, events 1 and 2 are appended and it ends at 3.
    for (; ok && written_ < events_.size(); ++written_) {
        std::string line = LineOf(events_[written_]);
        ok = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    }
    if (file && std::fclose(file) != 0) ok = false;
    if (!ok && !warned_) {
        warned_ = true;
        Debug::LogWarning(Str("Analytics: cannot append to ", folder_, "/analytics-events.jsonl; events stay in memory"));
    }
}

}  // namespace engine
