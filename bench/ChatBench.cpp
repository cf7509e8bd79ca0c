// Frame costs of the game's chat tab (ChatViewUIController, its list and the cell
// templates from the assets) on a headless 1080 × 1960 screen. A saved conversation of
// N lines (bubbles on both sides, speaker headers, system lines, a picture) is loaded
// from slot 0 as a resumed game does, with the heights the cells measured; the current
// node is a choice waiting for its answer, so the story is idle.
// - ChatIdleFrame: one frame of 1/60 s that appends nothing, as the window runs it: the
//   step, the draw list and the renderer (which redraws only what changed). It must
//   cost the same for 100, 10,000 and 100,000 lines.
// - ChatIdleFrameUnmeasured: the same over a conversation saved without heights (as
//   old saves and the legacy conversion leave it): the tab measures every line once,
//   and the frame must still not grow with them. "made" counts the list's cells.
// - ChatAppendLine: one line appended as the story engine does it (pushed, the list
//   updated by ResizeScroller, scrolled to the newest line) and the frame that lays
//   it out. The cells in view stay bound; the ratio of 10,000 to 100 lines shows
//   whether anything still grows with the conversation. ChatAppendLineScrolledBack:
//   the same while the reader has scrolled back (the view must not move).
// - ChatStoryLines: the story engine stepping through a long generated story (a
//   message on either side, a choice every ten lines, answered at once) with the
//   view, one node per frame; lines_per_s counts the chat lines shown per second.
//   Every line has a text of its own, so each is laid out once, as in a real story.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchTables.h"
#include "bench/ScratchFolder.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/PushClient.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PluginController.h"
#include "game/localisation/LanguageManager.h"
#include "game/state/GameData.h"
#include "game/state/UserData.h"
#include "game/story/ChatViewUIController.h"
#include "game/story/StoryComponents.h"
#include "game/tables/Table.h"

namespace quorvel::bench {
namespace {

// The story: a run of lines through both speakers (101 to 108, ending the story), the
// choice the resumed game waits at, and the line appended by ChatAppendLine.
constexpr std::int32_t kFirstNode = 101;
constexpr std::int32_t kChoice = 120;
constexpr std::int32_t kAppended = 121;

const ScratchFolder& TheFolder() {
    static const ScratchFolder folder("chatbench");
    return folder;
}

// A fresh progress store, English texts and the story in the tables.
void RegisterStory() {
    const ScratchFolder& folder = TheFolder();
    FreshGame(folder.Path, folder.Path / "config");
    RegisterStoryComponents();
    ChatViewUIController::Screens = {};
    ChatViewUIController::Screens.IsChatFocused = [] { return true; };

    Text(36, "Choose an answer");
    Text(900, "Mirel");
    Text(901, "Ostrin");
    const auto L = NodePos::Left;
    const auto R = NodePos::Right;
    Node(101, NodeType::NormalDialogue, 102, "mirel", L, "Are you awake?");
    Node(102, NodeType::NormalDialogue, 103, "mirel", L,
         "The bell in the tower rang again last night, three times, and nobody in the village admits to having "
         "climbed the stairs.");
    Node(103, NodeType::NormalDialogue, 104, "ostrin", R, "I heard it too. I thought it was the wind.");
    Node(104, NodeType::NormalDialogue, 105, "ostrin", R, "OK");
    Node(105, NodeType::SystemMessage, 106, "", L, "Mirel sent a picture.");
    Node(106, NodeType::Image, 107, "mirel", L, "fog_window");
    Node(107, NodeType::NormalDialogue, 108, "mirel", L, "Look at the window. Someone wiped the fog from the inside.");
    Node(108, NodeType::NormalDialogue, 0, "ostrin", R,
         "Then we go tonight, before the keeper locks the gate; bring the lantern and nothing that rattles.");
    Node(kChoice, NodeType::Selection, 0, "", R, "Go to the tower/Stay home");
    Node(kAppended, NodeType::NormalDialogue, 0, "mirel", L, "I will wait for you at the bridge after dark.");
}

void ClearStory() {
    ChatViewUIController::Screens = {};
    LanguageManager::Instance.reset();
    Table::ClearAll();
}

// A chat tab under a scaled canvas, made as the game scene makes it.
struct ChatTab {
    engine::UiHarness Ui{1080, 1960};
    ChatViewUIController* Chat = nullptr;

    ChatTab() {
        engine::Engine& engine = Ui.GetEngine();
        engine::GameObject& canvas = engine.CreateObject("SceneCanvas");
        engine::RectTransform::Ensure(canvas);
        auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
        scaler.SetScaleMode(engine::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080, 1960});
        scaler.SetMatchWidthOrHeight(1);
        canvas.AddComponent<engine::Canvas>();
        ChatViewUIController::Screens.ScreenCanvas = [&canvas] { return &canvas; };
        engine::GameObject* tab = engine::Instantiate(engine, "Prefabs/UIViewController/UIViewport_Chat", &canvas);
        Chat = tab ? tab->GetComponent<ChatViewUIController>() : nullptr;
        if (Chat) Chat->Setup();
    }
    ~ChatTab() { ChatViewUIController::Screens.ScreenCanvas = nullptr; }

    // Steps frames until the conversation holds count lines, for at most 60 s of game time.
    bool RunUntilLines(std::size_t count) {
        for (int frame = 0; frame < 60 * 60 && Chat->chatData.size() < count; ++frame) Ui.Step();
        return Chat->chatData.size() == count;
    }
};

// The lines of one run of the story, with the heights their cells measured: the story
// engine plays it on an empty tab.
std::vector<GameChatData::Data> MeasuredRun() {
    GameData::SaveData_ChatData(0, {});
    GameData::Data_ID(kFirstNode);
    ChatTab tab;
    if (!tab.Chat) return {};
    tab.Chat->StartAddChatData(false);
    tab.Ui.StepSeconds(20);
    tab.Ui.Step();
    return tab.Chat->chatData;
}

// Whether a saved conversation keeps the heights its cells measured.
enum class SavedHeights { Measured, Missing };

// A chat tab resumed at the choice over a saved conversation: lines lines in all, the
// choice included. Null (with the reason in error) when it cannot be made.
std::unique_ptr<ChatTab> ResumedTab(std::size_t lines, std::string& error,
                                    SavedHeights heights = SavedHeights::Measured) {
    const std::vector<GameChatData::Data> run = MeasuredRun();
    if (run.size() != 12) {
        error = "the story run gave " + std::to_string(run.size()) + " lines, not 12";
        return nullptr;
    }
    std::vector<GameChatData::Data> saved;
    saved.reserve(lines);
    while (saved.size() + 1 < lines) saved.push_back(run[saved.size() % run.size()]);
    if (heights == SavedHeights::Missing) {
        for (GameChatData::Data& line : saved) line.HEIGHT = 0;
    }
    if (!GameData::SaveData_ChatData(0, saved)) {
        error = "the conversation could not be saved";
        return nullptr;
    }
    GameData::Data_ID(kChoice);
    auto tab = std::make_unique<ChatTab>();
    if (!tab->Chat) {
        error = "the chat tab template is missing";
        return nullptr;
    }
    tab->Chat->StartAddChatData(false);
    if (!tab->RunUntilLines(lines)) {
        error = "the choice was not shown";
        return nullptr;
    }
    tab->Ui.Step(30);
    return tab;
}

void Counters(benchmark::State& state, const ChatTab& tab) {
    engine::ListView& list = *tab.Chat->Scroller;
    state.counters["lines"] = static_cast<double>(tab.Chat->chatData.size());
    state.counters["visible"] = static_cast<double>(list.VisibleCells().size());
    state.counters["made"] = list.MadeCellCount();
}

void IdleFrames(benchmark::State& state, SavedHeights heights) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    engine::Debug::Capture log;
    RegisterStory();
    std::string error;
    if (auto tab = ResumedTab(lines, error, heights)) {
        tab->Ui.Backend().RenderEveryFrame = true;
        tab->Ui.Step();
        for (auto _ : state) tab->Ui.Step();
        if (tab->Chat->chatData.size() != lines) state.SkipWithError("a line was appended while idle");
        Counters(state, *tab);
    } else {
        state.SkipWithError(error.c_str());
    }
    if (log.Count(engine::LogLevel::Error, "") > 0) state.SkipWithError("an error was logged");
    ClearStory();
}
void ChatIdleFrame(benchmark::State& state) { IdleFrames(state, SavedHeights::Measured); }
void ChatIdleFrameUnmeasured(benchmark::State& state) { IdleFrames(state, SavedHeights::Missing); }
BENCHMARK(ChatIdleFrame)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChatIdleFrameUnmeasured)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

enum class Reader { AtTheEnd, ScrolledBack };

void AppendLines(benchmark::State& state, Reader reader) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    engine::Debug::Capture log;
    RegisterStory();
    std::string error;
    if (auto tab = ResumedTab(lines, error)) {
        ChatViewUIController& chat = *tab->Chat;
        if (reader == Reader::ScrolledBack) {
            // The reader went back a third of the way; the first line after that
            // measures the whole conversation once, as the game does.
            chat.Scroller->SetScrollPosition(chat.Scroller->ScrollSize() * 0.3f);
            tab->Ui.Step();
            chat.chatData.emplace_back(kAppended, false);
            const auto start = std::chrono::steady_clock::now();
            chat.ResizeScroller();
            // What every such line cost while each measured the whole conversation.
            state.counters["first_line_ms"] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            chat.chatData.pop_back();
            chat.ResizeScroller();
            tab->Ui.Step();
        }
        const bool atTheEnd = reader == Reader::AtTheEnd;
        for (auto _ : state) {
            chat.chatData.emplace_back(kAppended, false);
            chat.ResizeScroller();
            tab->Ui.Step();
            state.PauseTiming();
            if ((chat.Scroller->VisibleCell(static_cast<int>(lines)) != nullptr) != atTheEnd) {
                state.SkipWithError(atTheEnd ? "the new line is not in view" : "the reader was moved to the new line");
            }
            chat.chatData.pop_back();
            chat.ResizeScroller();
            tab->Ui.Step();
            state.ResumeTiming();
        }
        Counters(state, *tab);
    } else {
        state.SkipWithError(error.c_str());
    }
    if (log.Count(engine::LogLevel::Error, "") > 0) state.SkipWithError("an error was logged");
    ClearStory();
}
void ChatAppendLine(benchmark::State& state) { AppendLines(state, Reader::AtTheEnd); }
void ChatAppendLineScrolledBack(benchmark::State& state) { AppendLines(state, Reader::ScrolledBack); }
BENCHMARK(ChatAppendLine)->Arg(100)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChatAppendLineScrolledBack)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A story of count nodes from kStoryStart: lines by both speakers with texts of their
// own, every tenth node a choice whose answers both go on.
constexpr std::int32_t kStoryStart = 200000;
constexpr std::int32_t kStoryNodes = 20000;

void RegisterLongStory() {
    static constexpr const char* kWords[] = {"the", "bell", "rang", "again", "over", "harbour", "tonight",
                                             "nobody", "climbed", "stairs", "lantern", "gate", "wind", "fog"};
    for (std::int32_t i = 0; i < kStoryNodes; ++i) {
        const std::int32_t id = kStoryStart + i;
        const std::int32_t next = i + 1 < kStoryNodes ? id + 1 : 0;
        std::string text = "Line " + std::to_string(i);
        for (int w = 0; w < 3 + i % 17; ++w) text += std::string(" ") + kWords[(i * 7 + w * 3) % 14];
        if (i % 10 == 9) {
            Node(id, NodeType::Selection, next, "", NodePos::Right, text + "/" + std::to_string(i) + " no");
        } else {
            const bool right = i % 3 == 2;
            Node(id, NodeType::NormalDialogue, next, right ? "ostrin" : "mirel", right ? NodePos::Right : NodePos::Left,
                 text + ".");
        }
    }
}

void ChatStoryLines(benchmark::State& state) {
    engine::Debug::Capture log;
    RegisterStory();
    RegisterLongStory();
    GameData::SaveData_ChatData(0, {});
    GameData::Data_ID(kStoryStart);
    ChatTab tab;
    if (!tab.Chat) {
        state.SkipWithError("the chat tab template is missing");
        ClearStory();
        return;
    }
    ChatViewUIController& chat = *tab.Chat;
    std::int64_t lines = 0;
    chat.LineAppended = [&lines](const GameChatData::Data& line) { lines += line.ISNAMENODE ? 0 : 1; };
    chat.StartAddChatData(false);
    // A frame a little longer than the shortest wait: one node per frame.
    for (auto _ : state) {
        tab.Ui.Step(1, 0.51);
        const std::int32_t current = GameData::Data_ID();
        if (!chat.chatData.empty() && chat.chatData.back().ID == current &&
            Table::ChatData[current].NodeType == NodeType::Selection) {
            chat.OnAdoptAction(1);
        }
    }
    state.counters["lines_per_s"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["made"] = chat.Scroller->MadeCellCount();
    if (chat.StoryStopped()) state.SkipWithError(("the story stopped at node " + std::to_string(GameData::Data_ID()) + " after " + std::to_string(lines) + " lines").c_str());
    if (log.Count(engine::LogLevel::Error, "") > 0) state.SkipWithError("an error was logged");
    chat.LineAppended = nullptr;
    ClearStory();
}
// One frame per node (an answered choice shows its successor at once): the
// iterations stay below the story's length.
BENCHMARK(ChatStoryLines)->Iterations(kStoryNodes * 8 / 10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel::bench

BENCHMARK_MAIN();
