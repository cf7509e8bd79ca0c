#pragma once
// Gathers changed files into one batch per burst of writes: an editor saving a file
// touches it (and temporary files beside it) several times within milliseconds, and
// the batch is handed over only once Quiet seconds passed without a new change, or
// once the first change waited Longest seconds, so that steady writing still shows.

#include <filesystem>
#include <set>
#include <vector>

namespace engine {

class ChangeBatch {
public:
    static constexpr double Quiet = 0.2;
    static constexpr double Longest = 1.0;

    // Adds the changes seen at now (seconds on the caller's clock); none adds nothing.
    void Add(const std::vector<std::filesystem::path>& changes, double now) {
        if (changes.empty()) return;
        if (paths_.empty()) first_ = now;
        last_ = now;
        paths_.insert(changes.begin(), changes.end());
    }
    // Whether changes wait.
    bool Pending() const { return !paths_.empty(); }
    // The batch, once it is due at now (emptying it); else nothing.
    std::vector<std::filesystem::path> TakeDue(double now) {
        if (paths_.empty() || (now - last_ < Quiet && now - first_ < Longest)) return {};
        std::vector<std::filesystem::path> due(paths_.begin(), paths_.end());
        paths_.clear();
        return due;
    }

private:
    std::set<std::filesystem::path> paths_;
    double first_ = 0;
    double last_ = 0;
};

}  // namespace engine
