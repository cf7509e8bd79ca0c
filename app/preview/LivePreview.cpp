/*
 * Update drives the work frame by frame: relevant file changes go from watcher_ into batch_, a
 * burst that is due goes to Check, and good tables wait in pending_ until GameReady lets Apply
 * install them. A failed check renews errors_ and the banner but leaves pending_ alone, so good
 * tables still waiting there are applied all the same. At start-up, PrepareLivePreview comes first
 * and its result is handed to StartLivePreview, which calls Configure.
 */
#include "app/preview/LivePreview.h"

#include <chrono>

#include "app/preview/ChatReload.h"
#include "app/preview/ContentErrorBanner.h"
#include "app/preview/TableSwap.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Instantiate.h"
#include "game/core/SuperManager.h"
#include "game/localisation/LanguageManager.h"
#include "game/state/GameData.h"
#include "game/story/ChatViewUIController.h"
#include "game/story/StoryText.h"
#include "game/tables/TableLoad.h"
#include "tools/tables/OutputFiles.h"

namespace quorvel::preview {

namespace fs = std::filesystem;
using engine::Str;

namespace {

// The steady clock never jumps when the system time is set, so differences between two readings
// are true durations.
std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Works on the path text alone, so a deleted file is still placed correctly. "content/a/b.csv" in
// "content" gives "a/b.csv" and counts as inside; "content2/x.csv" gives "../content2/x.csv" and
// does not. The folder itself gives "." and counts as inside.
bool Inside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// Writes the tables into the data folder; an error text, or empty.
std::string WriteTables(const fs::path& data, const std::vector<tabletools::OutputFile>& tables) {
    return tabletools::WriteOutputs(data, tables).Error;
}

}  // namespace

void LivePreview::Configure(LivePreviewSettings settings, ContentCheck initial, ContentErrorBanner* banner) {
    // The parameter is moved from here, so everything below, the watcher included, must read
    // settings_.
    settings_ = std::move(settings);
    banner_ = banner;
    watcher_.emplace(std::vector<fs::path>{settings_.Content, settings_.Assets}, settings_.Watch);
    Say(Str("watch: watching ", settings_.Content.generic_string(), " and ", settings_.Assets.generic_string(),
            watcher_->GetMode() == engine::FileWatcher::Mode::Notify ? " (change notices)" : " (polling)"));
    if (!watcher_->Error().empty()) Say("watch: " + watcher_->Error());
    errors_ = std::move(initial.Errors);
    for (const std::string& error : errors_) Say("watch: " + error);
    if (!errors_.empty()) Say("watch: the game runs on the last built tables");
    if (banner) banner->Show(errors_);
}

ContentErrorBanner* LivePreview::Banner() const { return banner_.Get(); }

void LivePreview::Say(const std::string& line) const {
    engine::Debug::Log(line);
    if (settings_.Report) settings_.Report(line);
}

bool LivePreview::Relevant(const fs::path& path) const {
    const std::string name = path.filename().string();
    if (name.empty() || name.front() == '.' || name.back() == '~') return false;
    // The content folder has no .csv extension, so a change reported for the folder itself needs
    // its own test.
    if (Inside(path, settings_.Content)) return path.extension() == ".csv" || path == settings_.Content;
    return Inside(path, settings_.Assets) || path == settings_.Assets;
}

void LivePreview::Update() {
    // There is no watcher until Configure has run.
    if (!watcher_) return;
    const double now = GetEngine().GetTime().UnscaledNow;
    std::vector<fs::path> changes = watcher_->TakeChanges(now);
    std::erase_if(changes, [this](const fs::path& path) { return !Relevant(path); });
    // Must come before Add, which makes the batch pending. Later changes of the same burst keep
    // the first time, so the reported delay covers the whole burst.
    if (!changes.empty() && !batch_.Pending()) changeSeenMs_ = SteadyMs();
    batch_.Add(changes, now);
    std::vector<fs::path> due = batch_.TakeDue(now);
    if (!due.empty()) Check(due);
    // Tested on each update, not just after a check, because the game may become ready many frames
    // later. A newer good check in between replaces the waiting tables.
    if (pending_ && GameReady()) Apply();
}

void LivePreview::Check(const std::vector<fs::path>& changes) {
    // Whatever the checker says: a picture changed now must not be shown from the cache
    // once a later edit fixes the content.
    ForgetAssets(changes);
    const std::int64_t start = SteadyMs();
    ContentCheck check = CheckContent(settings_.Content, settings_.Assets);
    checkMs_ = SteadyMs() - start;
    if (!check.Ok()) {
        // Compared before the move below overwrites errors_. Saving again with the same errors
        // then does not repeat them in the log, while the banner is still refreshed.
        const bool same = check.Errors == errors_;
        errors_ = std::move(check.Errors);
        if (!same) {
            for (const std::string& error : errors_) Say("watch: " + error);
            Say("watch: the game runs on the last good tables");
        }
        if (ContentErrorBanner* banner = Banner()) banner->Show(errors_);
        return;
    }
    if (std::string error = WriteTables(settings_.Data, check.Tables); !error.empty()) {
        // The tables still go in place; only a later load from the folder would miss them.
        Say("watch: cannot write the tables: " + error);
    }
    if (!errors_.empty()) Say("watch: the content has no errors now");
    errors_.clear();
    if (ContentErrorBanner* banner = Banner()) banner->Show({});
    // Last use of the check's tables: they are written to disk above, then moved.
    pending_ = std::move(check.Tables);
}

void LivePreview::ForgetAssets(const std::vector<fs::path>& changes) {
    engine::AudioOutput& output = engine::AudioSystem::Of(GetEngine()).Output();
    for (const fs::path& path : changes) {
        if (!Inside(path, settings_.Assets)) continue;
        // Pictures and clips are forgotten by resource name, the path below the assets folder
        // without extension: "Pictures/cat.png" becomes "Pictures/cat". The audio output is given
        // the full file path instead.
        fs::path resource = path.lexically_relative(settings_.Assets);
        resource.replace_extension();
        const std::string name = resource.generic_string();
        engine::ForgetPicture(name);
        output.Forget(path.string());
        engine::AudioClip::Forget(name);
    }
}

bool LivePreview::GameReady() const {
    if (!LanguageManager::Instance) return false;
    SuperManager* root = SuperManager::Instance.Get();
    // Without a loader there is no load to wait for, so a missing root or component counts as
    // ready.
    const TableLoad* loader = root ? root->GetGameObject().GetComponent<TableLoad>() : nullptr;
    return !loader || (loader->isWorkingDone() && loader->JobCount() == 0);
}

// Needs a value in pending_, which Update checks. The tables are replaced before ReloadChat, since
// that looks up each line's node in the current tables.
void LivePreview::Apply() {
    ReplaceTables(*pending_);
    pending_.reset();
    ++reloads_;
    std::string line =
        Str("watch: reloaded the tables ", SteadyMs() - changeSeenMs_, " ms after the change (", checkMs_, " ms to check)");
    if (ChatViewUIController* chat = ChatViewUIController::Instance.Get()) {
        const ChatReloadResult result = ReloadChat(*chat);
        line += Str("; the chat is at node ", result.Node, " (", result.Kept, result.Kept == 1 ? " line" : " lines", " kept");
        if (result.Dropped > 0) line += Str(", ", result.Dropped, " gone from the story");
        line += ")";
        if (result.NodeMissing) {
            line += ", which is no longer in the story";
        } else {
            line += ": " + StoryText(result.Node);
        }
        if (result.Resumed) line += " (walks on)";
    }
    Say(line);
}

ContentCheck PrepareLivePreview(const LivePreviewSettings& settings) {
    ContentCheck check = CheckContent(settings.Content, settings.Assets);
    if (check.Ok()) {
        if (std::string error = WriteTables(settings.Data, check.Tables); !error.empty()) {
            // A failed write counts as an error here, unlike in Check, so Ok() turns false
            // although the tables were built, and Configure puts the message on the banner.
            check.Errors.push_back(Str(settings.Data.generic_string(), ": cannot write the tables: ", error));
        }
    }
    return check;
}

LivePreview& StartLivePreview(engine::Engine& engine, LivePreviewSettings settings, ContentCheck initial) {
    RegisterPreviewComponents();
    engine::GameObject& object = engine.CreateObject("LivePreview");
    object.SetSurvivesSceneLoad(true);
    LivePreview& preview = object.AddComponent<LivePreview>();
    ContentErrorBanner* banner = nullptr;
    if (engine::GameObject* canvas = engine::Instantiate(engine, ContentErrorBanner::TemplatePath, nullptr)) {
        canvas->SetSurvivesSceneLoad(true);
        banner = canvas->GetComponent<ContentErrorBanner>();
    }
    // The preview also works without a banner; errors then reach only the log and the Report
    // callback.
    if (!banner) engine::Debug::LogError("Live preview: no content error banner");
    preview.Configure(std::move(settings), std::move(initial), banner);
    return preview;
}

}  // namespace quorvel::preview
