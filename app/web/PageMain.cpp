// The browser page: the same game as the executable, on the page's canvas. The page's
// parameters are the executable's options ("?lang=ko", "?autoplay=first&until=ending").
// Progress, settings and the log live under /persistent, the browser's storage, which
// is written after every commit of the save library. An autoplay run, like the
// executable's, keeps its saves in a scratch folder and runs frames on the virtual
// clock, as many as fit in each animation frame, printing its transcript on standard
// output (the page's console and its transcript element). With "frames=N" the page runs
// N frames of the virtual clock and holds frame N on the canvas for a capture.

#include <emscripten.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/DeviceInformation.h"
#include "app/GameSetup.h"
#include "app/web/PageParameters.h"
#include "app/web/PageServices.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/DataSource.h"
#include "engine/io/Resources.h"
#include "engine/io/StandardFolders.h"
#include "engine/platform/BrowserStorage.h"
#include "engine/platform/BrowserWindow.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/SaveFolder.h"
#include "game/core/AppPlatform.h"
#include "game/scenes/Autoplay.h"
#include "game/widgets/SaveProblemNotice.h"

#ifndef QUORVEL_VERSION
#define QUORVEL_VERSION "0.0.0"
#endif

namespace quorvel {
namespace {

constexpr double kFrame = 1.0 / 60;
// Virtual-clock frames are run for at most this long in one animation frame.
constexpr double kBudgetMilliseconds = 12;
// The log and settings written outside commits reach the storage this often.
constexpr double kQuietSyncSeconds = 5;
constexpr const char* kStorageFolder = "/persistent";

// The page's query string, allocated with malloc.
EM_JS(char*, quorvel_page_query, (), { return stringToNewUTF8(location.search || ''); });
EM_JS(char*, quorvel_page_language, (), { return stringToNewUTF8(navigator.language || 'en'); });

// What the page shows its script and tests: "running", "frame" (frame N is held),
// "finished" with the run's exit code, or "error".
EM_JS(void, quorvel_page_state, (const char* state, int code), {
    var page = window['quorvel'] = window['quorvel'] || {};
    page['state'] = UTF8ToString(state);
    page['exitCode'] = code;
    document.documentElement.setAttribute('data-quorvel', page['state']);
    if (page['onstate']) page['onstate'](page['state'], code);
});

EM_JS(void, quorvel_page_open_url, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });

std::string TakeString(char* text) {
    std::string value = text ? text : "";
    std::free(text);
    return value;
}

bool IsPageUrl(const std::string& url) {
    if (!(url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:"))) return false;
    for (char c : url) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return true;
}

struct Page {
    AppOptions Options;
    bool PageSaves = false;
    std::optional<ScratchFolder> Scratch;
    engine::Engine Engine;
    std::unique_ptr<engine::BrowserWindow> Window;
    std::unique_ptr<Autoplay> Play;
    long long Frame = 0;
    std::uint64_t Changes = 0;
    double SinceSync = 0;
    bool StorageFailing = false;
    std::optional<int> FinishCode;
};

Page* page = nullptr;

void SetUpPlatform(Page& p) {
    AppPlatform& platform = AppPlatform::Current();
    platform.SystemLanguage = p.Options.Lang.empty() ? TakeString(quorvel_page_language()) : p.Options.Lang;
    platform.Device = ReadDeviceInformation(p.Engine.Folders().Config, "io.quorvel.game", QUORVEL_VERSION);
    platform.OpenURLHandler = [](const std::string& url) {
        if (IsPageUrl(url)) quorvel_page_open_url(url.c_str());
        else engine::Debug::LogWarning("Refused to open a link that is not a web or mail address");
    };
    platform.QuitHandler = [] {
        if (page->Engine.QuitRequested()) return;
        page->Engine.Pause(true);
        page->Engine.Quit();
    };
}

// After a frame: writes the storage when a commit changed the save folders, and now and
// then for the log. A failed write is the save problem the player is told of; the files
// stay in memory and the next write carries them.
void KeepStorage(Page& p, double seconds) {
    const std::uint64_t changes = engine::SaveFolder::ChangeCount();
    p.SinceSync += seconds;
    const bool committed = changes != p.Changes;
    if (!committed && p.SinceSync < kQuietSyncSeconds) return;
    p.Changes = changes;
    p.SinceSync = 0;
    engine::BrowserStorage::Sync();
}

void HearStorage(bool ok, const std::string& error) {
    if (!page) return;
    // The notice is told once per run of failures, as for a disk.
    if (ok == page->StorageFailing) {
        page->StorageFailing = !ok;
        engine::SaveNotice notice;
        notice.Kind = ok ? engine::SaveNoticeKind::WriteSucceeded : engine::SaveNoticeKind::WriteFailed;
        notice.Message = ok ? "the browser's storage was written" : "the browser's storage cannot be written: " + error;
        SaveProblemNotice::Hear(notice);
    }
    if (page->FinishCode && !engine::BrowserStorage::Busy()) quorvel_page_state("finished", *page->FinishCode);
}

// The run is over; a run that keeps its progress in the page's storage is over once
// the storage holds it.
void Finish(int code) {
    std::cout.flush();
    if (page->Scratch) {
        quorvel_page_state("finished", code);
        return;
    }
    page->FinishCode = code;
    engine::BrowserStorage::Sync();
}

// One animation frame. Autoplay and held-frame runs step the virtual clock as fast as the
// budget allows; play steps by the real time passed.
bool RunFrame(double seconds) {
    Page& p = *page;
    p.Window->HandleEvents();
    const bool virtualClock = p.Play || p.Options.Frames > 0;
    if (!virtualClock) {
        // A long stall (a hidden tab) is not played as game time.
        p.Engine.Step(std::min(seconds, 0.25));
    } else {
        const double start = emscripten_get_now();
        do {
            p.Engine.Step(kFrame);
            ++p.Frame;
            if (p.Play) p.Play->AfterFrame();
            if (p.Options.Frames > 0 && p.Frame == p.Options.Frames) {
                p.Window->Present();
                std::cout.flush();
                quorvel_page_state("frame", 0);
                return false;
            }
            if (p.Play && p.Play->Finished()) {
                p.Window->Present();
                Finish(p.Play->Reached() ? 0 : 1);
                return false;
            }
        } while (!p.Engine.QuitRequested() && emscripten_get_now() - start < kBudgetMilliseconds);
    }
    p.Window->Present();
    if (!p.Scratch) KeepStorage(p, seconds);
    if (p.Engine.QuitRequested()) {
        Finish(0);
        return false;
    }
    return true;
}

void Start(bool storageReady) {
    Page& p = *page;
    if (!storageReady) engine::Debug::LogWarning("Progress is kept in memory only: the browser gave no storage");
    engine::DataFolder::SetLocation("/data");
    engine::Resources::SetFolder("/assets");
    p.Engine.SetDataSource(std::make_unique<engine::FileDataSource>(engine::FileDataSource::Mode::Immediate));
    engine::StandardFolders& folders = p.Engine.Folders();
    folders.Data = std::string(kStorageFolder) + "/save";
    folders.Config = std::string(kStorageFolder) + "/config";
    folders.State = std::string(kStorageFolder) + "/state";
    if (p.Options.Autoplay && !p.PageSaves) {
        p.Scratch.emplace("autoplay");
        if (!UseScratchFolders(folders, p.Options, *p.Scratch)) {
            std::cerr << "quorvel: cannot make a temporary folder for the autoplay run\n";
            quorvel_page_state("error", 1);
            return;
        }
    }
    PrepareStores(p.Engine, p.Options);
    SetUpPlatform(p);
    InstallPageServices(p.Engine);
    PrepareScenes(p.Engine, p.Options);
    engine::BrowserStorage::SetListener(HearStorage);

    engine::BrowserWindowSettings settings;
    // Runs on the virtual clock are silent, as headless runs are.
    settings.Sound = !p.Options.Autoplay && p.Options.Frames == 0;
    p.Window = std::make_unique<engine::BrowserWindow>(p.Engine, settings);
    if (!p.Window->IsOpen()) {
        std::cerr << "quorvel: cannot draw on the page\n";
        quorvel_page_state("error", 1);
        return;
    }
    engine::SceneManager::Of(p.Engine).LoadScene(0);
    if (p.Options.Autoplay) {
        p.Play = std::make_unique<Autoplay>(p.Engine, *p.Options.Autoplay, p.Options.Until,
                                            [](const std::string& line) { std::cout << line << '\n'; });
        ConfigureDetour(*p.Play, p.Options);
    }
    p.Changes = engine::SaveFolder::ChangeCount();
    quorvel_page_state("running", 0);
    engine::BrowserWindow::RunAnimationFrames(RunFrame);
}

}  // namespace
}  // namespace quorvel

int main() {
    using namespace quorvel;
    PageArguments arguments = ArgumentsFromQuery(TakeString(quorvel_page_query()));
    ParseResult parsed;
    if (arguments.Error.empty()) {
        // The page's frames are held on its canvas; the executable's option names a file.
        for (std::size_t i = 0; i + 1 < arguments.Arguments.size(); ++i) {
            if (arguments.Arguments[i] == "--frames") {
                arguments.Arguments.push_back("--screenshot");
                arguments.Arguments.push_back("canvas");
                break;
            }
        }
        parsed = ParseAppOptions(arguments.Arguments);
    }
    const std::string error = arguments.Error.empty() ? parsed.Error : arguments.Error;
    if (!error.empty() || parsed.Options.Help) {
        if (!error.empty()) std::cerr << "quorvel: " << error << "\n";
        std::cout << AppUsage();
        std::cout.flush();
        quorvel_page_state("error", 2);
        return 0;
    }
    engine::Debug::EnableFromEnvironment();
    if (parsed.Options.Log) engine::Debug::EnableStandardError();
    page = new Page{};
    page->Options = parsed.Options;
    page->PageSaves = arguments.PageSaves;
    engine::BrowserStorage::Mount(kStorageFolder, Start);
    return 0;
}
