#pragma once
// The writers' live preview (quorvel --watch): watches the content sources and the
// assets while the game runs. After a burst of changes it runs the checker on the
// content; when it finds no error it writes the new tables into the preview's data
// folder, puts them in place of the loaded ones and shows the running conversation
// again at the node it was at, and forgets changed pictures and sounds so that they
// load anew. When the checker finds errors, the banner shows them and the game runs
// on the last good tables; the next good check takes the banner away.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/preview/ContentCheck.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/io/ChangeBatch.h"
#include "engine/io/FileWatcher.h"

namespace quorvel::preview {

class ContentErrorBanner;

struct LivePreviewSettings {
    // The content sources (CSV files) and the resources folder the game reads.
    std::filesystem::path Content;
    std::filesystem::path Assets;
    // Where good tables are written, so that anything the game loads later (another
    // language's texts) reads them too. The game's data folder during the preview.
    std::filesystem::path Data;
    engine::FileWatcher::Mode Watch = engine::FileWatcher::Mode::Notify;
    // Receives one line per event for the writer ("watch: ..."); empty: nothing.
    std::function<void(const std::string&)> Report;
};

class LivePreview : public engine::Component {
public:
    // Takes the settings, the check the start-up ran and the banner (may be nullptr),
    // shows the check's errors and starts watching.
    void Configure(LivePreviewSettings settings, ContentCheck initial, ContentErrorBanner* banner);

    // Collects changes; checks the content once a burst is over; replaces the tables
    // once the game has loaded its own (never while it is still loading them).
    void Update() override;

    // The errors of the last check; empty when the content is good.
    const std::vector<std::string>& Errors() const { return errors_; }
    // Number of times new tables were put in place.
    int Reloads() const { return reloads_; }
    // The banner, or nullptr when its template could not be made.
    ContentErrorBanner* Banner() const;
    const engine::FileWatcher* Watcher() const { return watcher_ ? &*watcher_ : nullptr; }

private:
    // Whether the file can change what the game shows: the content's CSV files and
    // any asset, but no hidden file or editor's backup.
    bool Relevant(const std::filesystem::path& path) const;
    void Check(const std::vector<std::filesystem::path>& changes);
    void ForgetAssets(const std::vector<std::filesystem::path>& changes);
    bool GameReady() const;
    void Apply();
    void Say(const std::string& line) const;

    LivePreviewSettings settings_;
    std::optional<engine::FileWatcher> watcher_;
    engine::ChangeBatch batch_;
    std::vector<std::string> errors_;
    // Good tables waiting for the game to finish loading its own.
    std::optional<std::vector<tabletools::OutputFile>> pending_;
    // When the first change of the batch being handled was seen (steady clock, ms).
    std::int64_t changeSeenMs_ = 0;
    // How long the last check took (ms).
    std::int64_t checkMs_ = 0;
    int reloads_ = 0;
    engine::Ref<ContentErrorBanner> banner_;
};

// Runs the checker on the content folder; when it is good, writes the tables into the
// data folder. The result goes to StartLivePreview.
ContentCheck PrepareLivePreview(const LivePreviewSettings& settings);

// Makes the preview's object (it survives scene loads) and its banner, which shows the
// initial check's errors at once.
LivePreview& StartLivePreview(engine::Engine& engine, LivePreviewSettings settings, ContentCheck initial);

}  // namespace quorvel::preview
