/*
 * Reports which files changed under a set of folder trees, through inotify where it can and by
 * comparing listings otherwise. A tree that cannot be watched in full switches the object to
 * polling for good, and error_ keeps the reason. Each TakeChanges call drains the waiting notices
 * or, once the interval has passed, compares a fresh listing with the last one. An inotify watch
 * covers one folder, not its subfolders, so watched_ maps each descriptor to its folder and grows
 * as folders appear.
 */
#include "engine/io/FileWatcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <set>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// IN_ONLYDIR is no event but a condition on adding the watch: it refuses a path that is not a
// folder.
constexpr std::uint32_t kFolderEvents = IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                        IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

}  // namespace

FileWatcher::FileWatcher(std::vector<fs::path> folders, Mode mode) : folders_(std::move(folders)), mode_(mode) {
    // A failed start falls through to the polling setup below, which keeps the error text already
    // set.
    if (mode_ == Mode::Notify && !StartNotify()) mode_ = Mode::Polling;
    if (mode_ == Mode::Polling) {
        for (const fs::path& folder : folders_) {
            std::error_code code;
            if (error_.empty() && !fs::is_directory(folder, code)) error_ = folder.string() + " is not a folder";
        }
        // The baseline for the first Compare, so files that exist at the start are not reported as
        // changes.
        listing_ = List();
    }
}

FileWatcher::~FileWatcher() {
    if (notify_ >= 0) ::close(notify_);
}

bool FileWatcher::StartNotify() {
    notify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (notify_ < 0) {
        error_ = std::string("change notices unavailable (") + std::strerror(errno) + "); polling instead";
        return false;
    }
    bool all = true;
    // The call stands left of &&, so the remaining folders are still tried after one has failed.
    for (const fs::path& folder : folders_) all = WatchTree(folder, nullptr) && all;
    if (!all) {
        // Part of a tree unwatched would miss its changes silently; listing sees them all.
        StopNotify();
        return false;
    }
    return true;
}

void FileWatcher::StopNotify() {
    ::close(notify_);
    // Closing the descriptor dropped its watches with it; -1 keeps the destructor from closing it
    // a second time.
    notify_ = -1;
    watched_.clear();
    error_ += "; polling instead";
    mode_ = Mode::Polling;
}

// found is null for the roots, whose present files are no change. For a folder that appeared later
// it collects the files already inside, as they may have been written before the watch existed.
bool FileWatcher::WatchTree(const fs::path& folder, std::vector<fs::path>* found) {
    std::error_code code;
    if (!fs::is_directory(folder, code)) {
        // A folder made and removed again before it was seen lost nothing; a watched
        // root that is not there is an error (polling sees it once it is made).
        if (found) return true;
        if (error_.empty()) error_ = folder.string() + " is not a folder";
        return false;
    }
    bool all = true;
    auto add = [&](const fs::path& path) {
        const int descriptor = ::inotify_add_watch(notify_, path.c_str(), kFolderEvents);
        if (descriptor < 0) {
            // Most often the user's limit of watches (fs.inotify.max_user_watches).
            if (error_.empty()) error_ = path.string() + " cannot be watched: " + std::strerror(errno);
            all = false;
            return;
        }
        watched_[descriptor] = path;
    };
    // Watched before it is listed: a file made in between shows up in the listing, in a notice or
    // in both, but is not missed. The same holds for subfolders, which the iterator enters only
    // after add.
    add(folder);
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, code), end;
         !code && it != end; it.increment(code)) {
        if (it->is_directory(code)) {
            add(it->path());
        } else if (found) {
            found->push_back(it->path());
        }
    }
    return all;
}

void FileWatcher::ReadNotices(std::vector<fs::path>& changed) {
    // Aligned because the events are read in place as structs.
    alignas(inotify_event) std::array<char, 16 * 1024> buffer;
    for (;;) {
        const ssize_t length = ::read(notify_, buffer.data(), buffer.size());
        if (length <= 0) return;  // EAGAIN: nothing more for now
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            // Events vary in length, as len counts the name with its padding: a 16-byte header
            // with a len of 16 moves at on by 32.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            // The kernel's queue was full and notices were lost, so the roots stand for anything
            // below them. Tested before the lookup, because this event belongs to no watch.
            if (event->mask & IN_Q_OVERFLOW) {
                changed.insert(changed.end(), folders_.begin(), folders_.end());
                continue;
            }
            auto folder = watched_.find(event->wd);
            if (folder == watched_.end()) continue;
            // The kernel's last word on a watch that is gone, as after its folder was deleted; the
            // descriptor means nothing from here on.
            if (event->mask & IN_IGNORED) {
                watched_.erase(folder);
                continue;
            }
            if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF)) continue;  // its entries report themselves
            // Without a name the event concerns the watched folder itself, such as a change of its
            // attributes.
            if (event->len == 0) continue;
            const fs::path path = folder->second / event->name;
            if (event->mask & IN_ISDIR) {
                // A folder made or moved in: watch it and everything already in it.
                if ((event->mask & (IN_CREATE | IN_MOVED_TO)) && !WatchTree(path, &changed)) {
                    // Out of watches: list the trees from now on, and look at everything once.
                    StopNotify();
                    listing_ = List();
                    changed.insert(changed.end(), folders_.begin(), folders_.end());
                    // The rest of the buffer can no longer be matched to folders, since StopNotify
                    // emptied watched_; the roots just added cover it.
                    return;
                }
                continue;
            }
            changed.push_back(path);
        }
    }
}

FileWatcher::Listing FileWatcher::List() const {
    Listing listing;
    for (const fs::path& folder : folders_) {
        std::error_code code;
        for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, code), end;
             !code && it != end; it.increment(code)) {
            std::error_code entryCode;
            if (!it->is_regular_file(entryCode)) continue;
            Stamp stamp;
            stamp.Size = it->file_size(entryCode);
            stamp.Modified = it->last_write_time(entryCode);
            // A file that vanished while being looked at is left out, so Compare treats it as
            // removed.
            if (!entryCode) listing.emplace(it->path(), stamp);
        }
    }
    return listing;
}

void FileWatcher::Compare(std::vector<fs::path>& changed) {
    Listing now = List();
    for (const auto& [path, stamp] : now) {
        auto before = listing_.find(path);
        if (before == listing_.end() || !(before->second == stamp)) changed.push_back(path);
    }
    // The first pass finds new and altered files; removed ones are only in the old listing and
    // need this second pass.
    for (const auto& [path, stamp] : listing_) {
        if (!now.contains(path)) changed.push_back(path);
    }
    listing_ = std::move(now);
}

std::vector<fs::path> FileWatcher::TakeChanges(double now) {
    std::vector<fs::path> changed;
    if (mode_ == Mode::Notify) {
        ReadNotices(changed);
    } else if (now - lastPoll_ >= PollInterval) {
        // Counted from this call, so a long pause is followed by one poll, not by several to catch
        // up.
        lastPoll_ = now;
        Compare(changed);
    }
    // unique drops only neighbouring repeats, so the sort must come first: a file created,
    // modified and closed gives three notices and one path.
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    return changed;
}

}  // namespace engine
