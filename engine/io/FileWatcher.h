#pragma once
// Tells which files under a few folder trees changed: written, created, removed, or
// renamed into place (as editors save: a temporary file renamed over the original).
// On Linux it listens to the kernel's change notices (inotify), following folders
// made later; where those cannot be had, or when asked, it compares the trees'
// listings (size and modification time) at most every PollInterval seconds instead.
// Never blocks and never throws; a folder that cannot be read is reported in Error.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

class FileWatcher {
public:
    enum class Mode { Notify, Polling };

    // Seconds between two listings when polling.
    static constexpr double PollInterval = 0.5;

    // Starts watching the folders (each with everything below it). Mode::Notify falls
    // back to polling when the kernel's notices cannot be set up.
    explicit FileWatcher(std::vector<std::filesystem::path> folders, Mode mode = Mode::Notify);
    ~FileWatcher();
    FileWatcher(const FileWatcher&) = delete;
    FileWatcher& operator=(const FileWatcher&) = delete;

    // How changes are found now.
    Mode GetMode() const { return mode_; }
    // Why a folder is not watched (or why notices gave way to polling); empty when all is well.
    const std::string& Error() const { return error_; }

    // The files changed since the last call, each once, sorted. now is the caller's
    // clock in seconds; polling lists the trees again only once PollInterval has passed
    // since the last listing. When the kernel dropped notices, every watched folder is
    // given instead, meaning "anything may have changed".
    std::vector<std::filesystem::path> TakeChanges(double now);

private:
    struct Stamp {
        std::uintmax_t Size = 0;
        std::filesystem::file_time_type Modified;
        bool operator==(const Stamp&) const = default;
    };
    using Listing = std::map<std::filesystem::path, Stamp>;

    bool StartNotify();
    // Closes the notices and turns to polling.
    void StopNotify();
    // Watches the folder and every folder below it; found (given for a folder made
    // while watching) receives the files already there. False when some folder could
    // not be watched.
    bool WatchTree(const std::filesystem::path& folder, std::vector<std::filesystem::path>* found);
    void ReadNotices(std::vector<std::filesystem::path>& changed);
    Listing List() const;
    void Compare(std::vector<std::filesystem::path>& changed);

    std::vector<std::filesystem::path> folders_;
    Mode mode_;
    std::string error_;
    int notify_ = -1;
    // Watch descriptor -> the folder it watches.
    std::map<int, std::filesystem::path> watched_;
    Listing listing_;
    double lastPoll_ = -1e300;
};

}  // namespace engine
