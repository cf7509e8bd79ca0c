// Headless autoplay over the bundled demo story: the whole game (loading scene, tables,
// prologue, chat, dream, the next day, the ending) played through its screens with the
// first answers, as `quorvel --headless --autoplay first` does. The figure is how many
// seconds of game time pass per second of wall time; a story test costs its story's
// game time divided by it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/ScratchFolder.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/DataSource.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/PushClient.h"
#include "engine/scene/SceneManager.h"
#include "game/core/AppPlatform.h"
#include "game/core/PluginController.h"
#include "game/localisation/LanguageManager.h"
#include "game/autoplay/Autoplay.h"
#include "game/scenes/ShellComponents.h"
#include "game/state/GameData.h"
#include "game/state/UserData.h"
#include "game/tables/Table.h"

namespace quorvel::bench {
namespace {

// Plays the demo once from a fresh start; the game seconds it took, or a negative
// number when the ending was not reached.
double PlayOnce(int run) {
    const ScratchFolder folder("autoplaybench-" + std::to_string(run));
    Table::ClearAll();
    LanguageManager::Instance.reset();
    AppPlatform::Current() = AppPlatform{};
    AppPlatform::Current().SystemLanguage = "en";
    // Fresh clients, so the analytics log goes to this run's folder.
    PluginController::UseClients(std::make_shared<engine::AnalyticsClient>(), std::make_shared<engine::PushClient>());
    GameData::SetPersistentDataPath((folder.Path / "save").string());
    UserData::SetPreferencesFolder((folder.Path / "config").string());
    double seconds = -1;
    {
        engine::Engine engine;
        engine.SetDataSource(std::make_unique<engine::FileDataSource>(engine::FileDataSource::Mode::Immediate));
        engine.Folders().Data = (folder.Path / "save").string();
        engine.Folders().Config = (folder.Path / "config").string();
        engine.Folders().State = (folder.Path / "state").string();
        engine::HeadlessBackend backend(engine, 1080, 1960);
        RegisterShellComponents();
        engine::SceneManager& scenes = engine::SceneManager::Of(engine);
        scenes.SetScenes({"Scenes/Loading", "Scenes/Lobby", "Scenes/Game"});
        scenes.LoadScene(0);
        Autoplay autoplay(engine, AutoplayPolicy{}, AutoplayEvent::Ending, [](const std::string&) {});
        while (!autoplay.Finished()) {
            engine.Step(1.0 / 60);
            autoplay.AfterFrame();
        }
        if (autoplay.Reached()) seconds = engine.GetTime().Now;
        AppPlatform::Current().Quit();
    }
    Table::ClearAll();
    LanguageManager::Instance.reset();
    AppPlatform::Current() = AppPlatform{};
    return seconds;
}

void AutoplayDemo(benchmark::State& state) {
    engine::Debug::Capture quiet;
    double gameSeconds = 0;
    double wallSeconds = 0;
    int run = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double played = PlayOnce(run++);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (played < 0) {
            state.SkipWithError("the demo's first answers did not reach the ending");
            return;
        }
        gameSeconds += played;
    }
    state.counters["game_s"] = gameSeconds / run;
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
}
BENCHMARK(AutoplayDemo)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quorvel::bench

BENCHMARK_MAIN();
