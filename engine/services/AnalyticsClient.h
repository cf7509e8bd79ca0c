#pragma once
// A local analytics client: every event (a name with one integer parameter) is kept in
// memory for the run and appended as one JSON line to "analytics-events.jsonl" in the
// state folder:
//
//   {"event":"Event_OnUnlockRoute","parameter":"Parameter_RouteID","value":1010,"time":"2024-06-11T09:30:00.250Z"}
//
// Events logged before a folder is set are written when it is. The lines are appended
// without flushing to disk: analytics is not progress. Thread-safe.

#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// What the dependency check found.
enum class AnalyticsStatus {
    Available,
    // No state folder was given.
    NoFolder,
    // The state folder or the events file cannot be created or written.
    StorageUnavailable,
};

// The status's name as logs show it ("StorageUnavailable").
std::string_view AnalyticsStatusName(AnalyticsStatus status);

struct AnalyticsEvent {
    std::string Name;
    std::string ParameterName;
    std::int32_t Value = 0;
    // UTC, ISO 8601 with milliseconds.
    std::string Time;
};

class AnalyticsClient {
public:
    // Keeps events in memory until a folder is set.
    AnalyticsClient() = default;
    // Writes events to the folder from the start.
    explicit AnalyticsClient(std::string folder) : folder_(std::move(folder)) {}
    // Waits for running dependency checks.
    ~AnalyticsClient();
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    // Sets the state folder and writes the events not yet written.
    void SetFolder(std::string folder);
    // True once a folder is set.
    bool HasFolder() const;
    // The events file: folder + "/analytics-events.jsonl".
    std::string EventsFile() const;

    // Checks, on another thread, that events can be written (creating the folder when
    // needed), then calls the continuation on that thread with the result. The future
    // is ready once the continuation has returned.
    std::shared_future<void> CheckAndFixDependenciesAsync(std::function<void(AnalyticsStatus)> continuation);

    // Records the event and appends its line to the file when there is a folder.
    void LogEvent(std::string_view name, std::string_view parameterName, std::int32_t value);
    // Every event logged in this run, oldest first.
    std::vector<AnalyticsEvent> Events() const;

private:
    AnalyticsStatus Check();
    // Appends the events not yet written; the lock must be held.
    void WritePending();

    mutable std::mutex mutex_;
    std::string folder_;
    std::vector<AnalyticsEvent> events_;
    std::size_t written_ = 0;
    bool warned_ = false;
    std::vector<std::thread> checks_;
};

}  // namespace engine
