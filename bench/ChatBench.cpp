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

#include "bench/ChatStory.h"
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

void ChatStoryLines(benchmark::State& state) {
    engine::Debug::Capture log;
    RegisterStory();
    RegisterLongStory();
    std::int64_t lines = 0;
    {
        StoryLinesRun run;
        if (!run.Ready()) {
            state.SkipWithError("the chat tab template is missing");
            ClearStory();
            return;
        }
        for (auto _ : state) run.Frame();
        lines = run.Lines();
        state.counters["made"] = run.Chat().Scroller->MadeCellCount();
        if (run.Chat().StoryStopped()) state.SkipWithError(("the story stopped at node " + std::to_string(GameData::Data_ID()) + " after " + std::to_string(lines) + " lines").c_str());
    }
    state.counters["lines_per_s"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    state.counters["lines"] = static_cast<double>(lines);
    if (log.Count(engine::LogLevel::Error, "") > 0) state.SkipWithError("an error was logged");
    ClearStory();
}
// One frame per node (an answered choice shows its successor at once): the
// iterations stay below the story's length.
BENCHMARK(ChatStoryLines)->Iterations(kStoryNodes * 8 / 10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel::bench

BENCHMARK_MAIN();
