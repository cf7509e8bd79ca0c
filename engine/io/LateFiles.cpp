/*
 * Keeps one process-wide registry of files and moves each through its states: Listed until Want or
 * the background fetch asks, Fetching while its request is open, then Present or Failed. Poll does
 * the rest: it collects finished requests, writes their bytes to disk, reissues failed ones whose
 * wait has run out and starts at most one background fetch per call. Install must come first,
 * since without a source Want answers nullptr and Poll does nothing. Nothing here locks, so the
 * calls belong on one thread.
 */
#include "engine/io/LateFiles.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

// What a listing may say of a file: bounds no real picture or sound comes near.
constexpr double kMostBytes = 1 << 30;
constexpr double kMostPixels = 16384;
constexpr double kMostSeconds = 24 * 3600;
constexpr double kMostRate = 384000;
constexpr double kMostChannels = 32;

struct Fetch {
    std::shared_ptr<LateFile> File;
    std::shared_ptr<DataRequest> Request;
};

// Files keeps the order for background fetching and ByFile finds by name; both point at the same
// LateFile objects, so a state set through one shows in the other. Fetching holds the requests
// Poll has not collected yet. Now is the time of the latest Poll, from which retry times are
// counted.
struct Registry {
    std::vector<std::shared_ptr<LateFile>> Files;
    std::map<std::string, std::shared_ptr<LateFile>, std::less<>> ByFile;
    std::shared_ptr<DataSource> Source;
    std::vector<Fetch> Fetching;
    bool Prefetching = false;
    double Now = 0;
};

Registry& Late() {
    static Registry registry;
    return registry;
}

void Ask(Registry& late, const std::shared_ptr<LateFile>& file) {
    file->Now = LateFile::State::Fetching;
    late.Fetching.push_back({file, late.Source->Get(file->File)});
}

// Writes the bytes under the resources folder (through a temporary name, so that no
// reader ever finds half a file); the error text, or "" when it was written.
std::string WriteIntoFolder(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    namespace fs = std::filesystem;
    const fs::path path = fs::path(Resources::Folder()) / file;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return "cannot make its folder: " + error.message();
    fs::path part = path;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing before the rename brings a failed open or a full disk to light here, while the
        // final name is still untouched.
        if (!out.flush()) return "cannot write it";
    }
    fs::rename(part, path, error);
    if (error) {
        fs::remove(part, error);
        return "cannot put it in place";
    }
    return "";
}

void Arrive(Registry& late, Fetch& fetch) {
    LateFile& file = *fetch.File;
    // A file can arrive when it is there already (asked for again after a late answer);
    // what arrived first stays.
    if (file.IsPresent()) return;
    std::string error = fetch.Request->Error();
    if (error.empty()) {
        const std::vector<std::uint8_t> bytes = fetch.Request->TakeBytes();
        // A listed Size of 0 means unknown, so any length is accepted; otherwise a cut-off answer
        // counts as a failure and is fetched again.
        if (file.Size != 0 && bytes.size() != file.Size) {
            error = Str("it came with ", bytes.size(), " bytes instead of ", file.Size);
        } else {
            error = WriteIntoFolder(file.File, bytes);
        }
    }
    if (error.empty()) {
        file.Now = LateFile::State::Present;
        file.Failures = 0;
        Debug::Log(Str("Resource ", file.File, " arrived"));
        return;
    }
    ++file.Failures;
    // Failures is already counted up, so the waits run 5, 10, 20, 40 and then 60 s, the fifth
    // being 80 cut to the maximum.
    const double wait = std::min(LateFiles::RetrySeconds * std::pow(2.0, file.Failures - 1), LateFiles::MaxRetrySeconds);
    file.Now = LateFile::State::Failed;
    file.RetryAt = late.Now + wait;
    Debug::LogWarning(Str("Cannot fetch resource ", file.File, ": ", error, "; asking again in ", wait, " s"));
}

}  // namespace

void LateFiles::Install(std::vector<LateFile> files, std::shared_ptr<DataSource> source) {
    // Starts from an empty registry, which also switches background fetching off: Prefetch(true)
    // has to follow Install, not precede it.
    Uninstall();
    Registry& late = Late();
    late.Source = std::move(source);
    for (LateFile& file : files) {
        auto shared = std::make_shared<LateFile>(std::move(file));
        if (!late.ByFile.emplace(shared->File, shared).second) continue;
        late.Files.push_back(std::move(shared));
    }
}

void LateFiles::Uninstall() {
    Registry& late = Late();
    // Drops the open requests as well, so an answer that comes later is not written. A LateFile
    // that a caller got from Want stays valid, but its state no longer changes.
    late = Registry{};
}

bool LateFiles::Installed() { return Late().Source != nullptr; }

std::vector<LateFile> LateFiles::ParseList(std::string_view json) {
    std::vector<LateFile> files;
    const nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
    if (!list.is_object()) {
        Debug::LogWarning("The list of resources to fetch is not a JSON object; every resource is taken as present");
        return files;
    }
    // A field missing is 0; one that is not a number within its bounds leaves the entry out.
    auto number = [](const nlohmann::json& entry, const char* key, double most, bool& good) {
        const auto found = entry.find(key);
        if (found == entry.end()) return 0.0;
        const double value = found->is_number() ? found->get<double>() : -1.0;
        // Text or true became -1 above and fails here. good is only ever cleared, so one bad field
        // condemns the entry whatever the later ones hold.
        if (!(value >= 0 && value <= most)) good = false;
        return good ? value : 0.0;
    };
    // nlohmann::json keeps object keys sorted, so the files come out in name order, whatever order
    // the text has, and background fetching follows that.
    for (const auto& [name, entry] : list.items()) {
        if (!entry.is_object() || !Resources::IsSafePath(name)) {
            Debug::LogWarning(Str("Left out the listed resource \"", name, "\": not a file of the resources folder"));
            continue;
        }
        bool good = true;
        LateFile file;
        file.File = name;
        file.Size = static_cast<std::uint64_t>(number(entry, "size", kMostBytes, good));
        file.Width = static_cast<int>(number(entry, "width", kMostPixels, good));
        file.Height = static_cast<int>(number(entry, "height", kMostPixels, good));
        file.Length = number(entry, "length", kMostSeconds, good);
        file.Frequency = static_cast<int>(number(entry, "frequency", kMostRate, good));
        file.Channels = static_cast<int>(number(entry, "channels", kMostChannels, good));
        if (!good) {
            Debug::LogWarning(Str("Left out the listed resource \"", name, "\": a size, shape or length out of bounds"));
            continue;
        }
        files.push_back(std::move(file));
    }
    return files;
}

std::shared_ptr<const LateFile> LateFiles::Want(std::string_view path, std::initializer_list<std::string_view> extensions) {
    Registry& late = Late();
    if (!late.Source || !Resources::IsSafePath(path)) return nullptr;
    for (std::string_view extension : extensions) {
        auto found = late.ByFile.find(std::string(path) + std::string(extension));
        if (found == late.ByFile.end()) continue;
        const std::shared_ptr<LateFile>& file = found->second;
        // Ends the search even if a later extension is listed too: the folder already holds this
        // file.
        if (file->IsPresent()) return nullptr;
        // A Failed file is returned without asking; Poll reissues it when its wait is over.
        if (file->Now == LateFile::State::Listed) Ask(late, file);
        return file;
    }
    return nullptr;
}

void LateFiles::Prefetch(bool on) { Late().Prefetching = on; }

void LateFiles::Poll(double now) {
    Registry& late = Late();
    if (!late.Source) return;
    late.Now = now;
    // Taken out first: a source may complete a request within Get.
    std::vector<Fetch> done;
    std::erase_if(late.Fetching, [&done](Fetch& fetch) {
        if (!fetch.Request->IsDone()) return false;
        done.push_back(std::move(fetch));
        return true;
    });
    for (Fetch& fetch : done) Arrive(late, fetch);
    for (const auto& file : late.Files) {
        // A file that failed just above is not asked for again in this call, its RetryAt being at
        // least 5 s ahead.
        if (file->Now == LateFile::State::Failed && file->RetryAt <= now) Ask(late, file);
    }
    if (late.Prefetching && late.Fetching.empty()) {
        auto next = std::find_if(late.Files.begin(), late.Files.end(),
                                 [](const auto& file) { return file->Now == LateFile::State::Listed; });
        if (next != late.Files.end()) Ask(late, *next);
    }
}

bool LateFiles::Settled() {
    const Registry& late = Late();
    // Failed counts as settled though Poll will ask again, so the answer can turn from true back
    // to false.
    return std::none_of(late.Files.begin(), late.Files.end(), [](const auto& file) {
        return file->Now == LateFile::State::Listed || file->Now == LateFile::State::Fetching;
    });
}

}  // namespace engine
