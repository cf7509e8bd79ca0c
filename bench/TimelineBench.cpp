// Costs of the timeline's views on a headless 1080 × 1960 screen, made from the game's
// templates over a fresh progress store, as the lobby makes them.
// - TimelineOpen: the map window made and set up with a generated layout of 500 cells
//   (every other route unlocked), opened, and its first frame stepped and drawn.
// - TimelineDragFrame: one frame of 1/60 s while a finger drags the open map back and
//   forth; with argument 1 the frame is also drawn.
// - ChatLogOpen: the chat log of an archived route of N lines shown (the lines read from
//   the save, every line's height measured), its first frame stepped and drawn.
// - ChatLogDragFrame: one frame while a finger drags the open log up and down around
//   its middle; with a second argument of 1 the frame is also drawn. It ought to cost
//   the same for 100 and 5,000 lines (docs/benchmarks.md says what it does).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchTables.h"
#include "bench/ScratchFolder.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/PushClient.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "game/core/PluginController.h"
#include "game/localisation/LanguageManager.h"
#include "game/progress_views/ChatLogViewUIController.h"
#include "game/progress_views/TimelineViewCell.h"
#include "game/progress_views/TimelineViewUIController.h"
#include "game/scenes/ShellComponents.h"
#include "game/state/GameData.h"
#include "game/state/UserData.h"
#include "game/story/ChatViewUIController.h"
#include "game/tables/Table.h"

namespace quorvel::bench {
namespace {

constexpr int kCells = 500;
// The archived route of the chat log.
constexpr std::int32_t kLogRoute = 1010;

const ScratchFolder& TheFolder() {
    static const ScratchFolder folder("timelinebench");
    return folder;
}

// The route ids of the map: chapters of 63 routes each, the first of a chapter (x000)
// drawn as an end cell, the others as ordinary cells.
std::vector<std::int32_t> RouteIds() {
    std::vector<std::int32_t> ids;
    for (std::int32_t chapter = 1; static_cast<int>(ids.size()) < kCells; ++chapter) {
        for (std::int32_t episode = 0; episode < 63 && static_cast<int>(ids.size()) < kCells; ++episode) {
            ids.push_back(chapter * 1000 + episode);
        }
    }
    return ids;
}

// A resources folder serving every real resource and a layout of the 500 routes in a
// grid over the map's 2400 × 2000 content.
std::string LayoutResources(const std::vector<std::int32_t>& ids) {
    const std::filesystem::path overlay = TheFolder().Path / "resources";
    if (!std::filesystem::exists(overlay)) {
        std::filesystem::create_directories(overlay / "Data");
        for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::Folder())) {
            if (entry.path().filename() == "Data") continue;
            std::filesystem::create_directory_symlink(entry.path(), overlay / entry.path().filename());
        }
        std::vector<TimelineLayout::Data> cells;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const auto column = static_cast<float>(i % 25);
            const auto row = static_cast<float>(i / 25);
            cells.emplace_back(engine::Vector2{60 + 92 * column, 60 + 94 * row}, 0, ids[i]);
        }
        std::ofstream(overlay / "Data" / "TimelineUIInfo.json") << TimelineLayout(cells).ToJson();
    }
    return overlay.string();
}

// A fresh progress store, English texts, the routes (every other one unlocked) and the
// nodes of the archived conversation in the tables.
void RegisterGame(const std::vector<std::int32_t>& ids) {
    const ScratchFolder& folder = TheFolder();
    std::filesystem::remove_all(folder.Path / "data");
    std::filesystem::remove_all(folder.Path / "config");
    FreshGame(folder.Path / "data", folder.Path / "config");
    RegisterShellComponents();
    ChatViewUIController::Screens = {};

    Text(5, "Timeline");
    Text(900, "Mirel");
    Text(901, "Ostrin");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Route record;
        record.Num = ids[i];
        Table::Route.TryAdd(ids[i], std::move(record));
        Text(ids[i], "Route " + std::to_string(ids[i]));
    }
    Text(kLogRoute, "The Causeway");
    const auto L = NodePos::Left;
    const auto R = NodePos::Right;
    Node(101, NodeType::NormalDialogue, 0, "mirel", L, "Are you awake?");
    Node(102, NodeType::NormalDialogue, 0, "mirel", L,
         "The bell in the tower rang again last night, three times, and nobody in the village admits to having "
         "climbed the stairs.");
    Node(103, NodeType::NormalDialogue, 0, "ostrin", R, "I heard it too. I thought it was the wind.");
    Node(104, NodeType::NormalDialogue, 0, "ostrin", R, "OK");
    Node(105, NodeType::SystemMessage, 0, "", L, "Mirel sent a picture.");
    Node(106, NodeType::Image, 0, "mirel", L, "fog_window");
    Node(107, NodeType::NormalDialogue, 0, "mirel", L, "Look at the window. Someone wiped the fog from the inside.");
    Node(108, NodeType::Monologue, 0, "", L, "Then we go tonight, before the keeper locks the gate.");
}

void ClearGame() {
    ChatViewUIController::Screens = {};
    LanguageManager::Instance.reset();
    TimelineViewUIController::Instance = nullptr;
    ChatLogViewUIController::Instance = nullptr;
    GameData::Hooks = {};
    Table::ClearAll();
}

// A scaled canvas on a headless reference screen, as a scene has it.
struct Screen {
    engine::UiHarness Ui{1080, 1960};
    engine::GameObject* Canvas = nullptr;

    Screen() {
        engine::Engine& engine = Ui.GetEngine();
        Canvas = &engine.CreateObject("UICanvas");
        engine::RectTransform::Ensure(*Canvas);
        auto& scaler = Canvas->AddComponent<engine::CanvasScaler>();
        scaler.SetScaleMode(engine::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080, 1960});
        scaler.SetMatchWidthOrHeight(1);
        Canvas->AddComponent<engine::Canvas>();
        Ui.Step();
    }

    template <typename T>
    T* Make(const char* path) {
        engine::GameObject* made = engine::Instantiate(Ui.GetEngine(), path, Canvas);
        return made ? made->GetComponent<T>() : nullptr;
    }
    void Destroy(engine::Component& view) {
        Ui.GetEngine().Destroy(view.GetGameObject());
        Ui.Step();
    }
    void Pointer(engine::PointerAction action, engine::Vector2 at) {
        engine::PointerInput event;
        event.Action = action;
        event.Position = {at.X, static_cast<float>(Ui.Ui().GetScreen().Height) - at.Y};
        engine::Input::Of(Ui.GetEngine()).QueuePointer(event);
    }
};

// A finger held on a view and moved a little every frame along a triangle wave, so
// that the view keeps scrolling without running into its edges; made with the drag
// already under way.
struct Finger {
    Screen& On;
    engine::Vector2 Centre;
    engine::Vector2 Reach;
    int Frame = 0;

    Finger(Screen& on, engine::RectTransform& view, engine::Vector2 reach) : On(on), Reach(reach) {
        const engine::Rect rect = view.WorldRect();
        Centre = {rect.X + rect.Width / 2, rect.Y + rect.Height / 2};
        On.Pointer(engine::PointerAction::Down, Centre);
        On.Ui.Step();
        // The drag begins past the event system's threshold; these frames are not timed.
        for (int i = 0; i < 10; ++i) {
            Move();
            On.Ui.Step();
        }
    }
    ~Finger() { On.Pointer(engine::PointerAction::Up, Centre); }

    // Queues the next move; the wave has a period of 120 frames.
    void Move() {
        const int phase = Frame++ % 120;
        const float t = phase < 60 ? static_cast<float>(phase) / 30 - 1 : 3 - static_cast<float>(phase) / 30;
        On.Pointer(engine::PointerAction::Move, {Centre.X + Reach.X * t, Centre.Y + Reach.Y * t});
    }
};

TimelineViewUIController* OpenMap(Screen& screen, const std::string& resources) {
    const std::string real = engine::Resources::Folder();
    engine::Resources::SetFolder(resources);
    auto* map = screen.Make<TimelineViewUIController>(TimelineViewUIController::TemplatePath);
    if (map) map->Setup();
    engine::Resources::SetFolder(real);
    if (map) map->ShowWindow();
    screen.Ui.Step();
    return map;
}

void TimelineOpen(benchmark::State& state) {
    engine::Debug::Capture log;
    const std::vector<std::int32_t> ids = RouteIds();
    RegisterGame(ids);
    for (std::size_t i = 0; i < ids.size(); i += 2) GameData::UnlockRoute(ids[i]);
    GameData::Data_RouteID(ids[100]);
    const std::string resources = LayoutResources(ids);
    Screen screen;
    std::size_t cells = 0;
    for (auto _ : state) {
        TimelineViewUIController* map = OpenMap(screen, resources);
        screen.Ui.Backend().Render();
        state.PauseTiming();
        if (!map) {
            state.SkipWithError("the map template is missing");
            break;
        }
        cells = map->TimelineViewCells.size();
        screen.Destroy(*map);
        state.ResumeTiming();
    }
    if (cells != ids.size()) state.SkipWithError("the map did not make a cell per route");
    state.counters["cells"] = static_cast<double>(cells);
    if (log.Count(engine::LogLevel::Error, "") > 0) state.SkipWithError("an error was logged");
    ClearGame();
}
BENCHMARK(TimelineOpen)->Unit(benchmark::kMillisecond);

void TimelineDragFrame(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    engine::Debug::Capture log;
    const std::vector<std::int32_t> ids = RouteIds();
    RegisterGame(ids);
    for (std::size_t i = 0; i < ids.size(); i += 2) GameData::UnlockRoute(ids[i]);
    {
        Screen screen;
        TimelineViewUIController* map = OpenMap(screen, LayoutResources(ids));
        if (map && map->ScrollRect) {
            screen.Ui.StepSeconds(0.5);
            engine::ScrollRect& scroll = *map->ScrollRect;
            scroll.SetNormalizedPosition({0.5f, 0.5f});
            const engine::Vector2 start = scroll.NormalizedPosition();
            bool moved = false;
            {
                Finger finger(screen, *engine::RectTransform::Of(scroll.GetGameObject()), {300, 200});
                for (auto _ : state) {
                    finger.Move();
                    screen.Ui.Step();
                    if (drawn) screen.Ui.Backend().Render();
                    moved = moved || scroll.NormalizedPosition().X != start.X;
                }
                if (!scroll.IsDragging()) state.SkipWithError("the map was not dragged");
            }
            if (!moved) state.SkipWithError("the map did not scroll");
            state.counters["cells"] = static_cast<double>(map->TimelineViewCells.size());
        } else {
            state.SkipWithError("the map template is missing");
        }
    }
    if (log.Count(engine::LogLevel::Error, "") > 0) state.SkipWithError("an error was logged");
    ClearGame();
}
BENCHMARK(TimelineDragFrame)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Archives a conversation of count lines under the log's route, with the heights the
// log's cells measure for them (as the live chat measured them before archiving).
bool ArchiveConversation(Screen& screen, std::size_t count) {
    const std::vector<GameChatData::Data> run = {{101, true}, {101, false}, {102, false}, {103, true},
                                                 {103, false}, {104, false}, {105, false}, {106, true},
                                                 {106, false}, {107, false}, {108, false}};
    if (!GameData::SaveData_ChatData(kLogRoute, run)) return false;
    auto* log = screen.Make<ChatLogViewUIController>(ChatLogViewUIController::TemplatePath);
    if (!log) return false;
    log->Setup();
    log->ShowContent(kLogRoute);
    auto* delegate = dynamic_cast<ChatLogViewUIController::ScrollerDelegate_ChatData*>(log->Delegate());
    std::vector<GameChatData::Data> measured = delegate ? delegate->chatData : std::vector<GameChatData::Data>{};
    screen.Destroy(*log);
    if (measured.size() != run.size()) return false;
    for (const GameChatData::Data& line : measured) {
        if (line.HEIGHT <= 0) return false;
    }
    std::vector<GameChatData::Data> archive;
    archive.reserve(count);
    while (archive.size() < count) archive.push_back(measured[archive.size() % measured.size()]);
    return GameData::SaveData_ChatData(kLogRoute, archive);
}

ChatLogViewUIController* OpenLog(Screen& screen) {
    auto* log = screen.Make<ChatLogViewUIController>(ChatLogViewUIController::TemplatePath);
    if (!log) return nullptr;
    log->Setup();
    log->ShowContent(kLogRoute);
    screen.Ui.Step();
    return log;
}

void LogCounters(benchmark::State& state, ChatLogViewUIController& log) {
    engine::ListView& list = *log.Scroller;
    state.counters["lines"] = list.NumberOfCells();
    state.counters["visible"] = static_cast<double>(list.VisibleCells().size());
    state.counters["made"] = list.MadeCellCount();
}

void ChatLogOpen(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    engine::Debug::Capture log;
    RegisterGame({});
    {
        Screen screen;
        if (ArchiveConversation(screen, lines)) {
            for (auto _ : state) {
                ChatLogViewUIController* view = OpenLog(screen);
                screen.Ui.Backend().Render();
                state.PauseTiming();
                if (!view || !view->Scroller || static_cast<std::size_t>(view->Scroller->NumberOfCells()) != lines) {
                    state.SkipWithError("the log does not show the archive");
                    break;
                }
                LogCounters(state, *view);
                screen.Destroy(*view);
                state.ResumeTiming();
            }
        } else {
            state.SkipWithError("the conversation could not be archived");
        }
    }
    if (log.Count(engine::LogLevel::Error, "") > 0) state.SkipWithError("an error was logged");
    ClearGame();
}
BENCHMARK(ChatLogOpen)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

void ChatLogDragFrame(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    const bool drawn = state.range(1) != 0;
    engine::Debug::Capture log;
    RegisterGame({});
    {
        Screen screen;
        ChatLogViewUIController* view = ArchiveConversation(screen, lines) ? OpenLog(screen) : nullptr;
        if (view && view->Scroller) {
            engine::ListView& list = *view->Scroller;
            list.JumpToDataIndex(static_cast<int>(lines / 2));
            screen.Ui.Step(10);
            const float start = list.ScrollPosition();
            bool moved = false;
            {
                Finger finger(screen, *engine::RectTransform::Of(list.GetGameObject()), {0, 400});
                for (auto _ : state) {
                    finger.Move();
                    screen.Ui.Step();
                    if (drawn) screen.Ui.Backend().Render();
                    moved = moved || list.ScrollPosition() != start;
                }
            }
            if (!moved) state.SkipWithError("the log did not scroll");
            LogCounters(state, *view);
        } else {
            state.SkipWithError("the log could not be opened over the archive");
        }
    }
    if (log.Count(engine::LogLevel::Error, "") > 0) state.SkipWithError("an error was logged");
    ClearGame();
}
BENCHMARK(ChatLogDragFrame)
    ->ArgNames({"lines", "drawn"})
    ->Args({100, 0})
    ->Args({5000, 0})
    ->Args({100, 1})
    ->Args({5000, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel::bench

BENCHMARK_MAIN();
