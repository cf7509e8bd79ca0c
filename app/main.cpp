// The game executable: starts Quorvel on its bundled content in a window, or headless
// on the virtual clock (60 frames of game time a second, as fast as the machine runs).
// The loading scene's application root runs the start-up; the executable only sets up
// the platform (folders, device, opener, quitting) and drives the frame loop.

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/AppOptions.h"
#include "app/DeviceInformation.h"
#include "app/GameSetup.h"
#include "app/InstalledData.h"
#include "app/preview/LivePreview.h"
#include "app/UrlOpener.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/DataSource.h"
#include "engine/io/Resources.h"
#include "engine/io/StandardFolders.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/PictureFile.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UISystem.h"
#include "game/core/AppPlatform.h"
#include "game/localisation/DeviceLanguage.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/CloudAutoplay.h"
#include "game/scenes/LobbySceneUIController.h"

#ifndef QUORVEL_VERSION
#define QUORVEL_VERSION "0.0.0"
#endif
#ifndef QUORVEL_INSTALLED_DATA_RELATIVE
#define QUORVEL_INSTALLED_DATA_RELATIVE "../share/games/quorvel"
#endif
#ifndef QUORVEL_APP_IDENTIFIER
#define QUORVEL_APP_IDENTIFIER "quorvel"
#endif

namespace quorvel {
namespace {

constexpr double kFrame = 1.0 / 60;
// The reference screen of the views, used for headless runs.
constexpr int kHeadlessWidth = 1080;
constexpr int kHeadlessHeight = 1960;

// Renders the current state as the screen shows it and writes it as a PNG.
bool SaveFrame(engine::Engine& engine, const std::string& path) {
    engine::UISystem& ui = engine::UISystem::Of(engine);
    engine::DrawList list;
    ui.BuildDrawList(list);
    engine::FrameBuffer frame;
    frame.Resize(ui.GetScreen().Width, ui.GetScreen().Height);
    engine::SoftwareRenderer().Render(list, frame, ui.ClearColor());
    return engine::SavePng(frame, path);
}

void SetUpPlatform(engine::Engine& engine, const AppOptions& options) {
    AppPlatform& platform = AppPlatform::Current();
    platform.SystemLanguage = options.Lang.empty() ? SystemLocaleFromEnvironment() : options.Lang;
    // The desktop is played with a mouse, in the window and in headless runs alike.
    platform.PointsWithMouse = true;
    platform.Device = ReadDeviceInformation(engine.Folders().Config, QUORVEL_APP_IDENTIFIER, QUORVEL_VERSION);
    platform.OpenURLHandler = [](const std::string& url) { OpenUrlWithDesktop(url); };
    // Quitting: the pause callbacks, then the quit callbacks; the loop then ends.
    platform.QuitHandler = [&engine] {
        if (engine.QuitRequested()) return;
        engine.Pause(true);
        engine.Quit();
    };
}

// Set by SIGINT and SIGTERM during a headless live preview, which otherwise runs until
// it is stopped: the loop then quits as the game does, and the scratch folder goes.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int) { stopSignal = 1; }

// Keeps headless frames on the real clock (a live preview is watched, and files change
// in real time): each frame waits until a frame's time has passed and steps the engine
// by the real time since the last one. Without it frames run as fast as they can, each
// a fixed 1/60 s.
class FramePacer {
public:
    explicit FramePacer(bool realTime) : realTime_(realTime) {}
    // The time to step the next frame by, once it is due; nothing once a stop was asked.
    std::optional<double> Next() {
        if (stopSignal != 0) return std::nullopt;
        if (!realTime_) return kFrame;
        std::this_thread::sleep_until(last_ + std::chrono::duration<double>(kFrame));
        const auto now = std::chrono::steady_clock::now();
        const double passed = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        // A long stall (a debugger, a suspended terminal) is not played as game time.
        return std::min(passed, kLongestFrame);
    }

private:
    static constexpr double kLongestFrame = 0.25;
    bool realTime_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// The live preview's settings and the check of the sources it starts with. The good
// tables of that check become the game's data folder; the assets folder given becomes
// the resources folder.
struct WatchStart {
    preview::LivePreviewSettings Settings;
    preview::ContentCheck First;
};

WatchStart PrepareWatch(const AppOptions& options, const ScratchFolder& scratch) {
    if (!options.Assets.empty()) engine::Resources::SetFolder(options.Assets);
    WatchStart start;
    start.Settings.Content = options.Content.empty() ? DefaultContentFolder() : options.Content;
    start.Settings.Assets = engine::Resources::Folder();
    start.Settings.Data = scratch.Path() / "data";
    start.Settings.Report = [](const std::string& line) { std::cout << line << std::endl; };
    start.First = preview::PrepareLivePreview(start.Settings);
    // On sources with errors the game starts on the build's tables; the banner says why.
    if (start.First.Ok()) engine::DataFolder::SetLocation(start.Settings.Data.string());
    if (options.Headless) {
        std::signal(SIGINT, OnStopSignal);
        std::signal(SIGTERM, OnStopSignal);
    }
    return start;
}

// An autoplay run that ends with a cloud exchange: the story is played up to the --until
// event (or only to the lobby or game scene without one), then the cloud buttons are
// pressed; 0 when the exchange succeeded.
int RunCloudAutoplay(engine::Engine& engine, Autoplay& autoplay, CloudAutoplay::Action action, const AppOptions& options) {
    auto print = [](const std::string& line) { std::cout << line << '\n'; };
    long long frame = 0;
    // With --frames, frame N is saved and the run ends there (the busy popup of a slow
    // service); without, the settled result popup is saved.
    auto step = [&](auto&& afterFrame) {
        engine.Step(kFrame);
        afterFrame();
        return options.Frames > 0 && ++frame == options.Frames;
    };
    auto finish = [&](bool succeeded) {
        bool saved = true;
        if (!options.Screenshot.empty()) saved = SaveFrame(engine, options.Screenshot);
        if (!saved) std::cerr << "quorvel: cannot write " << options.Screenshot << "\n";
        std::cout.flush();
        AppPlatform::Current().Quit();
        return succeeded && saved ? 0 : 1;
    };
    while (!engine.QuitRequested()) {
        if (options.Until ? autoplay.Finished() : CloudAutoplay::SceneReady(engine)) break;
        if (step([&] { autoplay.AfterFrame(); })) return finish(true);
    }
    if (options.Until && !autoplay.Reached()) return finish(false);
    CloudAutoplay cloud(engine, action, print);
    while (!cloud.Finished() && !engine.QuitRequested()) {
        if (step([&] { cloud.AfterFrame(); })) return finish(true);
    }
    // The result popup's own fade settles before it is saved.
    for (int settle = 0; settle < 30 && !options.Screenshot.empty(); ++settle) engine.Step(kFrame);
    return finish(cloud.Succeeded());
}

// Steps frames until the autoplay run finishes (or the game quits); 0 when it reached
// what it waited for, else 1.
int RunAutoplay(engine::Engine& engine, const AppOptions& options) {
    Autoplay autoplay(engine, *options.Autoplay, options.Until, [](const std::string& line) { std::cout << line << '\n'; });
    ConfigureDetour(autoplay, options);
    if (auto cloud = CloudAutoplay::Parse(options.Cloud)) return RunCloudAutoplay(engine, autoplay, *cloud, options);
    FramePacer pacer(options.Watch);
    for (long long frame = 1; !autoplay.Finished() && !engine.QuitRequested(); ++frame) {
        const std::optional<double> step = pacer.Next();
        if (!step) break;
        engine.Step(*step);
        autoplay.AfterFrame();
        if (options.Frames > 0 && frame == options.Frames) {
            const bool saved = SaveFrame(engine, options.Screenshot);
            std::cout.flush();
            AppPlatform::Current().Quit();
            if (!saved) std::cerr << "quorvel: cannot write " << options.Screenshot << "\n";
            return saved ? 0 : 1;
        }
    }
    std::cout.flush();
    AppPlatform::Current().Quit();
    return autoplay.Reached() ? 0 : 1;
}

// One line of --report-startup: what happened, at the monotonic clock's nanoseconds.
void ReportMark(std::string_view mark) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::cout << "{\"mark\":\"" << mark << "\",\"monotonic_ns\":"
              << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << "}" << std::endl;
}

// Steps frames on the virtual clock, as a headless run does, until the lobby is set up:
// draws and reports the first frame and the lobby's, then quits. 1 when the lobby never
// came (within a minute of game time).
int RunStartupReport(engine::Engine& engine, engine::HeadlessBackend& backend) {
    for (long long frame = 1; frame <= 60 * 60 && !engine.QuitRequested(); ++frame) {
        engine.Step(kFrame);
        if (frame == 1) {
            backend.Render();
            ReportMark("first_frame");
        }
        LobbySceneUIController* lobby = LobbySceneUIController::Instance.Get();
        if (lobby && lobby->OnESCActionStack) {
            backend.Render();
            ReportMark("lobby");
            AppPlatform::Current().Quit();
            return 0;
        }
    }
    std::cerr << "quorvel: the lobby did not open\n";
    AppPlatform::Current().Quit();
    return 1;
}

// Steps frames until the game quits or, with --frames, frame N was saved. The result
// is the exit code.
int RunHeadless(engine::Engine& engine, const AppOptions& options) {
    FramePacer pacer(options.Watch);
    for (long long frame = 1; !engine.QuitRequested(); ++frame) {
        const std::optional<double> step = pacer.Next();
        if (!step) {
            AppPlatform::Current().Quit();
            break;
        }
        engine.Step(*step);
        if (options.Frames > 0 && frame == options.Frames) {
            bool saved = SaveFrame(engine, options.Screenshot);
            AppPlatform::Current().Quit();
            if (!saved) {
                std::cerr << "quorvel: cannot write " << options.Screenshot << "\n";
                return 1;
            }
        }
    }
    return 0;
}

// Closing the window quits like the game's own quit: the window delivers the quit
// callbacks, and this watch delivers the pause callbacks just before, once.
int PauseBeforeWindowQuit(void* data, SDL_Event* event) {
    static bool delivered = false;
    auto* engine = static_cast<engine::Engine*>(data);
    if (event->type == SDL_QUIT && !delivered && !engine->QuitRequested()) {
        delivered = true;
        engine->Pause(true);
    }
    return 0;
}

int RunWindow(engine::Engine& engine, const AppOptions& options, const std::function<void()>& beforeFirstScene) {
    engine::WindowSettings settings;
    settings.Title = "Quorvel";
    settings.SizeFolder = engine.Folders().Config;
    engine::SdlWindow window(engine, settings);
    if (!window.IsOpen()) {
        std::cerr << "quorvel: cannot open a window (try --headless)\n";
        return 1;
    }
    SDL_AddEventWatch(PauseBeforeWindowQuit, &engine);
    // The window has set the screen, so the first scene lays itself out on it.
    beforeFirstScene();
    engine::SceneManager::Of(engine).LoadScene(0);
    if (options.Autoplay) {
        // Played in the window at the speed of the clock, for watching.
        Autoplay autoplay(engine, *options.Autoplay, options.Until, [](const std::string& line) { std::cout << line << std::endl; });
        ConfigureDetour(autoplay, options);
        while (!autoplay.Finished() && window.RunFrame(kFrame)) autoplay.AfterFrame();
        AppPlatform::Current().Quit();
        SDL_DelEventWatch(PauseBeforeWindowQuit, &engine);
        return autoplay.Reached() ? 0 : 1;
    }
    if (options.Frames == 0) {
        window.Run();
        SDL_DelEventWatch(PauseBeforeWindowQuit, &engine);
        return 0;
    }
    int code = 0;
    for (long long frame = 1; frame <= options.Frames && code == 0; ++frame) {
        if (!window.RunFrame(kFrame)) break;
        // What the window shows, as its redrawn rectangles were uploaded.
        engine::FrameBuffer shown;
        if (frame == options.Frames && !(window.ReadShown(shown) && engine::SavePng(shown, options.Screenshot))) {
            std::cerr << "quorvel: cannot write " << options.Screenshot << "\n";
            code = 1;
        }
    }
    AppPlatform::Current().Quit();
    SDL_DelEventWatch(PauseBeforeWindowQuit, &engine);
    return code;
}

int Run(const AppOptions& options) {
    if (options.Log) engine::Debug::EnableStandardError();
    // Installed, the read-only files sit under the executable's own prefix; the
    // environment and the flags still override them.
    if (auto installed = FindInstalledData(RunningExecutable(), QUORVEL_INSTALLED_DATA_RELATIVE)) {
        engine::DataFolder::SetLocation(installed->Data);
        engine::Resources::SetFolder(installed->Resources);
    }
    engine::DataFolder::ApplyEnvironment();
    engine::Resources::ApplyEnvironment();
    if (!options.DataDir.empty()) engine::DataFolder::SetLocation(options.DataDir);
    engine::Debug::Log(engine::Str("Tables from ", engine::DataFolder::Location(), ", resources from ",
                                   engine::Resources::Folder()));

    // Made before the engine, so it is removed only after the engine is gone.
    std::optional<ScratchFolder> scratch;
    if (options.Autoplay || options.Watch) scratch.emplace(options.Watch ? "watch" : "autoplay");
    std::optional<WatchStart> watch;
    if (options.Watch) {
        if (scratch->Path().empty()) {
            std::cerr << "quorvel: cannot make a temporary folder for the live preview\n";
            return 1;
        }
        watch = PrepareWatch(options, *scratch);
    }
    engine::Engine engine;
    // Headless frames run far faster than real time, so a file read on a worker thread
    // would finish after an arbitrary amount of game time; read at once instead, which
    // keeps headless runs identical from one machine to the next.
    if (options.Headless) {
        engine.SetDataSource(std::make_unique<engine::FileDataSource>(engine::FileDataSource::Mode::Immediate));
    }
    engine.Folders() = engine::StandardFolders::FromEnvironment("quorvel");
    if (options.Autoplay && !UseScratchFolders(engine.Folders(), options, *scratch)) {
        std::cerr << "quorvel: cannot make a temporary folder for the autoplay run\n";
        return 1;
    }
    PrepareStores(engine, options);
    SetUpPlatform(engine, options);
    PrepareScenes(engine, options);
    engine::SceneManager& scenes = engine::SceneManager::Of(engine);

    // Once the screen is set, so that the banner's canvas lays itself out on it.
    auto startPreview = [&] {
        if (watch) preview::StartLivePreview(engine, std::move(watch->Settings), std::move(watch->First));
    };
    if (options.Headless) {
        engine::HeadlessBackend backend(engine, kHeadlessWidth, kHeadlessHeight);
        startPreview();
        scenes.LoadScene(0);
        if (options.ReportStartup) return RunStartupReport(engine, backend);
        return options.Autoplay ? RunAutoplay(engine, options) : RunHeadless(engine, options);
    }
    return RunWindow(engine, options, startPreview);
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Large blocks (decoded pictures, most of all) are always mapped on their own and
    // given back whole when freed. By default the C library raises that threshold to
    // the size of the largest block freed so far, so after the splash's logo the next
    // pictures came from the heap, and the pages of each one freed stayed in the
    // process around the blocks after it.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    std::vector<std::string> arguments(argv + 1, argv + argc);
    quorvel::ParseResult parsed = quorvel::ParseAppOptions(arguments);
    if (!parsed.Error.empty()) {
        std::cerr << "quorvel: " << parsed.Error << "\n" << quorvel::AppUsage();
        return 2;
    }
    if (parsed.Options.Help) {
        std::cout << quorvel::AppUsage();
        return 0;
    }
    if (parsed.Options.Version) {
        std::cout << "quorvel " << QUORVEL_VERSION << "\n";
        return 0;
    }
    engine::Debug::EnableFromEnvironment();
    return quorvel::Run(parsed.Options);
}
