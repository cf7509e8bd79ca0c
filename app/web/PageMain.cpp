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
#include <string_view>
#include <utility>
#include <vector>

#include "app/AppOptions.h"
#include "app/DeviceInformation.h"
#include "app/GameSetup.h"
#include "app/web/PageParameters.h"
#include "app/web/PageServices.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/DataSource.h"
#include "engine/io/LateFiles.h"
#include "engine/io/Resources.h"
#include "engine/io/StandardFolders.h"
#include "engine/platform/BrowserFetch.h"
#include "engine/platform/BrowserStorage.h"
#include "engine/platform/BrowserWindow.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/SaveFolder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/AppPlatform.h"
#include "game/core/StoryScreenCommon.h"
#include "game/localisation/LanguageManager.h"
#include "game/state/GameData.h"
#include "game/autoplay/Autoplay.h"
#include "game/widgets/SaveProblemNotice.h"

#ifndef QUORVEL_VERSION
#define QUORVEL_VERSION "0.0.0"
#endif

// The page's query string, allocated with malloc.
EM_JS(char*, quorvel_page_query, (), { return stringToNewUTF8(location.search || ""); });
EM_JS(char*, quorvel_page_language, (), { return stringToNewUTF8(navigator.language || "en"); });
// Whether the page's main pointer is a finger (a phone's or a tablet's touch screen);
// a mouse, a pen or no pointer at all is pointed with as on the desktop.
EM_JS(int, quorvel_page_touch_pointer, (), {
    return window.matchMedia && window.matchMedia("(pointer: coarse)").matches ? 1 : 0;
});

// What the page shows its script and tests: "running", "frame" (frame N is held),
// "finished" with the run's exit code, or "error".
EM_JS(void, quorvel_page_state, (const char* state, int code), {
    var page = window['quorvel'] = window['quorvel'] || {};
    page['state'] = UTF8ToString(state);
    page['exitCode'] = code;
    document.documentElement.setAttribute('data-quorvel', page['state']);
    if (page['onstate']) page['onstate'](page['state'], code);
});

// The time from navigation to the first frame on the canvas, for the page's benchmark.
EM_JS(void, quorvel_page_first_frame, (), {
    var page = window['quorvel'] = window['quorvel'] || {};
    if (page['firstFrameMs'] === undefined) page['firstFrameMs'] = performance.now();
});
EM_JS(void, quorvel_page_open_url, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });

// The player quit: a page cannot close its tab, so the game gives way to a closing
// screen (the game's logo and the prompt to go on, in the player's language) whose
// touch, click or key starts the game again. The page lets go of the history entry it
// kept (PageServices.cpp), so the browser's back now leaves for where the player came
// from. An installed app's window closes first where the browser lets it, as a
// program's does.
EM_JS(void, quorvel_page_show_closed, (const char* prompt), {
    var text = UTF8ToString(prompt);
    Module['quorvelClosed'] = true;
    if (window.history && history.state && history.state.quorvel === "game") history.back();
    var standalone = (window.matchMedia && window.matchMedia('(display-mode: standalone)').matches) ||
                     navigator.standalone === true;
    if (standalone) {
        try { window.close(); } catch (ignored) {}
    }
    var canvas = Module['canvas'];
    if (canvas) canvas.style.visibility = 'hidden';
    var closed = document.createElement('div');
    closed.id = 'closed';
    closed.setAttribute('role', 'button');
    closed.tabIndex = 0;
    closed.style.cssText = 'position:fixed;inset:0;display:flex;flex-direction:column;align-items:center;' +
        'justify-content:center;gap:32px;background:#000;color:#f7a21b;font:bold 22px sans-serif;cursor:pointer;' +
        'user-select:none;-webkit-user-select:none;touch-action:manipulation';
    var icon = document.querySelector('link[rel~="icon"]');
    if (icon) {
        var logo = document.createElement('img');
        logo.src = icon.href;
        logo.alt = "";
        logo.style.cssText = 'width:min(50vw,320px);height:auto';
        closed.appendChild(logo);
    }
    var label = document.createElement('div');
    label.textContent = text;
    closed.appendChild(label);
    var again = function(event) {
        if (event) event.preventDefault();
        location.reload();
    };
    closed.addEventListener('click', again);
    closed.addEventListener('keydown', again);
    document.body.appendChild(closed);
    closed.focus();
});

namespace quorvel {
namespace {

constexpr double kFrame = 1.0 / 60;
// Virtual-clock frames are run for at most this long in one animation frame.
constexpr double kBudgetMilliseconds = 12;
// The log and settings written outside commits reach the storage this often.
constexpr double kQuietSyncSeconds = 5;
constexpr const char* kStorageFolder = "/persistent";
// The background fetch of the late files starts this long after the loading screen
// takes its touch.
constexpr double kPrefetchAfterSeconds = 2;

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
    // Whether the late files are fetched in the background (unless "prefetch=off"), and
    // since when the loading screen has taken its touch.
    bool MayPrefetch = true;
    std::optional<double> TouchableSince;
    std::optional<ScratchFolder> Scratch;
    engine::Engine Engine;
    std::unique_ptr<engine::BrowserWindow> Window;
    std::unique_ptr<Autoplay> Play;
    long long Frame = 0;
    std::uint64_t Changes = 0;
    double SinceSync = 0;
    bool StorageFailing = false;
    std::optional<int> FinishCode;
    bool Presented = false;
    bool Prefetching = false;
    // The player quit (not a test's run ending): the closing screen follows.
    bool PlayerQuit = false;
    std::string ClosingPrompt;
};

Page* page = nullptr;

void SetUpPlatform(Page& p) {
    AppPlatform& platform = AppPlatform::Current();
    platform.SystemLanguage = p.Options.Lang.empty() ? TakeString(quorvel_page_language()) : p.Options.Lang;
    platform.PointsWithMouse = quorvel_page_touch_pointer() == 0;
    platform.Device = ReadDeviceInformation(p.Engine.Folders().Config, "io.quorvel.game", QUORVEL_VERSION);
    platform.OpenURLHandler = [](const std::string& url) {
        if (IsPageUrl(url)) quorvel_page_open_url(url.c_str());
        else engine::Debug::LogWarning("Refused to open a link that is not a web or mail address");
    };
    platform.QuitHandler = [] {
        if (page->Engine.QuitRequested()) return;
        // The prompt is taken now, in the language the player reads.
        page->ClosingPrompt = LanguageManager::Instance ? LanguageManager::Instance->GetContent(ContinuePromptText()) : "";
        page->PlayerQuit = true;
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

void Present(Page& p) {
    p.Window->Present();
    if (!p.Presented) quorvel_page_first_frame();
    p.Presented = true;
}

// The run is over and its progress kept: the page says so, and a player who quit sees
// the closing screen.
void Finished(int code) {
    quorvel_page_state("finished", code);
    if (page->PlayerQuit) {
        page->PlayerQuit = false;
        quorvel_page_show_closed(page->ClosingPrompt.c_str());
    }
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
    if (page->FinishCode && !engine::BrowserStorage::Busy()) Finished(*page->FinishCode);
}

// The run is over; a run that keeps its progress in the page's storage is over once
// the storage holds it.
void Finish(int code) {
    std::cout.flush();
    if (page->Scratch) {
        Finished(code);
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
    engine::LateFiles::Poll(emscripten_get_now() / 1000);
    const bool virtualClock = p.Play || p.Options.Frames > 0;
    // A run on the virtual clock plays exactly as the desktop's: it starts once every
    // late file is in (or could not be had).
    if (virtualClock && !engine::LateFiles::Settled()) return true;
    // Play fetches the rest in the background a moment after the loading screen takes
    // its touch, so that what the player's first touch leads to comes first.
    if (!p.Prefetching && p.MayPrefetch) {
        const double now = emscripten_get_now() / 1000;
        if (!p.TouchableSince && LoadingScreenTakesTouch()) p.TouchableSince = now;
        if (p.TouchableSince && now - *p.TouchableSince >= kPrefetchAfterSeconds) {
            p.Prefetching = true;
            engine::LateFiles::Prefetch(true);
        }
    }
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
                Present(p);
                std::cout.flush();
                quorvel_page_state("frame", 0);
                return false;
            }
            if (p.Play && p.Play->Finished()) {
                Present(p);
                Finish(p.Play->Reached() ? 0 : 1);
                return false;
            }
        } while (!p.Engine.QuitRequested() && emscripten_get_now() - start < kBudgetMilliseconds);
    }
    Present(p);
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
    // The pictures and music the first start left out arrive when the game wants them.
    engine::LateFiles::Install(engine::LateFiles::ParseList(engine::BrowserFetch::ListedFiles()),
                               std::make_shared<engine::BrowserFetch>());
    if (p.Options.Autoplay || p.Options.Frames > 0) {
        p.Prefetching = true;
        engine::LateFiles::Prefetch(true);
    }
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

// The first active object of the name, depth first from the engine's roots.
engine::GameObject* FindActive(engine::GameObject& object, std::string_view name) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return nullptr;
    if (object.GetName() == name) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (engine::GameObject* found = FindActive(object.GetChild(i), name)) return found;
    }
    return nullptr;
}

// The component get finds on the first active object of the name that has one, looked
// for from each of the engine's roots in turn; nullptr when none has.
template <typename Get>
auto FirstNamed(std::string_view name, Get get) -> decltype(get(std::declval<engine::GameObject&>())) {
    if (!page) return nullptr;
    for (std::size_t i = 0; i < page->Engine.RootCount(); ++i) {
        engine::GameObject* found = FindActive(page->Engine.GetRoot(i), name);
        if (auto* component = found ? get(*found) : nullptr) return component;
    }
    return nullptr;
}

}  // namespace
}  // namespace quorvel

// What the page's tests ask of the running game, as a player sees it: where an object
// is on the canvas, what it reads, which texts cannot be drawn, and which story node the
// game is at.
extern "C" {

// The centre of the first active object of the name in the canvas's own pixels, from its
// top left corner, as "X Y"; "" when there is none. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* quorvel_page_locate(const char* name) {
    static std::string answer;
    answer.clear();
    if (auto* rect = quorvel::FirstNamed(name, [](engine::GameObject& o) { return engine::RectTransform::Of(o); })) {
        const engine::Vector2 at = rect->WorldRect().Center();
        const float height = static_cast<float>(engine::UISystem::Of(quorvel::page->Engine).GetScreen().Height);
        answer = std::to_string(at.X) + " " + std::to_string(height - at.Y);
    }
    return answer.c_str();
}

// The text the first active object of the name shows (its own Text), as "" when there
// is none. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* quorvel_page_text(const char* name) {
    static std::string answer;
    answer.clear();
    if (auto* text = quorvel::FirstNamed(name, [](engine::GameObject& o) { return o.GetComponent<engine::Text>(); })) {
        answer = text->GetText();
    }
    return answer.c_str();
}

// The texts on screen that their fonts cannot draw whole (a letter no face has), one a
// line; "" when every text can be drawn. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* quorvel_page_undrawable() {
    static std::string answer;
    answer.clear();
    if (!quorvel::page) return answer.c_str();
    engine::Engine& engine = quorvel::page->Engine;
    std::vector<engine::Text*> texts;
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        texts.clear();
        engine.GetRoot(i).GetComponentsInChildren(texts, engine::IncludeInactive::No);
        for (engine::Text* text : texts) {
            if (!text->GetFont() || text->GetFont()->Covers(text->GetText())) continue;
            answer += text->GetText() + "\n";
        }
    }
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE int quorvel_page_node() { return quorvel::GameData::Data_ID(); }

// Milliseconds a frame takes to be drawn whole and put on the canvas, over count frames
// of the frame the page shows (the page's benchmark of a frame).
EMSCRIPTEN_KEEPALIVE double quorvel_page_time_frames(int count) {
    if (!quorvel::page || !quorvel::page->Window || count <= 0) return 0;
    const double start = emscripten_get_now();
    for (int i = 0; i < count; ++i) {
        quorvel::page->Window->Invalidate();
        quorvel::page->Window->Present();
    }
    return (emscripten_get_now() - start) / count;
}

// A page holding frame N plays on from it on the real clock, as a player's page does.
EMSCRIPTEN_KEEPALIVE void quorvel_page_play() {
    if (!quorvel::page || quorvel::page->Play || quorvel::page->Options.Frames == 0) return;
    quorvel::page->Options.Frames = 0;
    quorvel_page_state("running", 0);
    engine::BrowserWindow::RunAnimationFrames(quorvel::RunFrame);
}

}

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
    page->MayPrefetch = arguments.Prefetch;
    engine::BrowserStorage::Mount(kStorageFolder, Start);
    return 0;
}
