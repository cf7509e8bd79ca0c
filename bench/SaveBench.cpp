// Speed and size of the local save: a 10,000-line conversation saved and loaded through
// GameData::SaveData_ChatData / LoadData_ChatData, and a flag file of 1,000 tags with
// GameData::SetAchievement of a new id and GetAchievement. Every write is measured
// with the flush to disk (as the game runs) and without it (the same atomic
// replacement, left to the page cache), so the cost of durability shows as a ratio.
// A warm load reads the in-memory copy; a cold load reads and checks the file.
// A chapter's end (node, characters, event log, the 2,000-line chapter archived, the
// running conversation removed) is measured as the one commit the game makes, whose
// journal keeps it all or nothing, and as the four separate writes it replaced.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "bench/ScratchFolder.h"
#include "game/state/GameData.h"
#include "game/state/ProgressBatch.h"
#include "game/state/SaveLayout.h"
#include "game/tables/Table.h"

namespace quorvel::bench {
namespace {

constexpr int kLines = 10000;
constexpr int kFlags = 1000;
// A new tag is added per iteration; the file is reset to its 1,000 tags this often.
constexpr int kResetEvery = 100;

// The save folder of the run, removed when it ends.
const ScratchFolder& Folder() {
    static const ScratchFolder folder("savebench");
    static const bool used = (GameData::SetPersistentDataPath(folder.Path.string()), true);
    (void)used;
    return folder;
}

std::vector<GameChatData::Data> Conversation() {
    std::vector<GameChatData::Data> lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
        bool name = i % 3 == 0;
        lines.emplace_back(10000100 + i / 2, name ? 0.0f : 40.0f + static_cast<float>(i % 17), name);
    }
    return lines;
}

double FileBytes(std::string_view file) {
    std::error_code code;
    auto size = std::filesystem::file_size(Folder().Path / file, code);
    return code ? 0.0 : static_cast<double>(size);
}

void Flush(const benchmark::State& state) { GameData::Store().SetFlushToDisk(state.range(0) != 0); }

void BM_SaveData_ChatData(benchmark::State& state) {
    Folder();
    Flush(state);
    const auto lines = Conversation();
    for (auto _ : state) {
        if (!GameData::SaveData_ChatData(0, lines)) state.SkipWithError("save failed");
    }
    state.counters["file_bytes"] = FileBytes(SaveLayout::ChatData);
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_LoadData_ChatData_Warm(benchmark::State& state) {
    Folder();
    GameData::SaveData_ChatData(0, Conversation());
    for (auto _ : state) {
        auto lines = GameData::LoadData_ChatData(0);
        if (lines.size() != kLines) state.SkipWithError("wrong line count");
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_LoadData_ChatData_Cold(benchmark::State& state) {
    Folder();
    GameData::SaveData_ChatData(0, Conversation());
    for (auto _ : state) {
        GameData::Store().DropCache();
        auto lines = GameData::LoadData_ChatData(0);
        if (lines.size() != kLines) state.SkipWithError("wrong line count");
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

// The raw bytes of a flag file holding achievements 1 to 1,000.
const std::vector<std::uint8_t>& ThousandFlags() {
    static const std::vector<std::uint8_t> bytes = [] {
        GameData::Store().SetFlushToDisk(false);
        GameData::Store().Delete(SaveLayout::Achievement);
        for (int id = 1; id <= kFlags; ++id) GameData::SetAchievement(id, true);
        return GameData::Store().LoadRaw(SaveLayout::Achievement).Value();
    }();
    return bytes;
}

void BM_SetAchievement_NewId(benchmark::State& state) {
    Folder();
    const auto& flags = ThousandFlags();
    GameData::Store().SaveRaw(SaveLayout::Achievement, flags);
    Flush(state);
    double bytes = FileBytes(SaveLayout::Achievement);
    int added = 0;
    for (auto _ : state) {
        if (!GameData::SetAchievement(100000 + added, true)) state.SkipWithError("save failed");
        if (++added % kResetEvery == 0) {
            state.PauseTiming();
            GameData::Store().SaveRaw(SaveLayout::Achievement, flags);
            state.ResumeTiming();
        }
    }
    state.counters["file_bytes"] = bytes;
}

void BM_GetAchievement(benchmark::State& state) {
    Folder();
    GameData::Store().SaveRaw(SaveLayout::Achievement, ThousandFlags());
    int id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameData::GetAchievement(id % kFlags + 1));
        ++id;
    }
}

constexpr int kChapterLines = 2000;

// A chapter in progress: its running conversation saved, characters with information.
std::vector<GameChatData::Data> OpenChapter() {
    for (std::int32_t k = 1; k <= 7; ++k) {
        Characters record;
        record.Num = k;
        Table::Characters.TryAdd(k, std::move(record));
    }
    GameData::InitializeData();
    std::vector<GameChatData::Data> lines = Conversation();
    lines.resize(kChapterLines);
    for (auto& [id, character] : GameData::Data_Character) character.Information = {9001, 9002, 9003};
    GameData::Data_EventLog = {10000105, 10000118, 20000107};
    return lines;
}

void BM_ChapterEnd(benchmark::State& state) {
    Folder();
    const auto lines = OpenChapter();
    const bool oneCommit = state.range(0) != 0;
    GameData::Store().SetFlushToDisk(true);
    for (auto _ : state) {
        state.PauseTiming();
        GameData::SaveData_ChatData(0, lines);
        state.ResumeTiming();
        bool saved = oneCommit ? ProgressBatch().GameData().ChatData(1010, lines).DeleteChatData(0).Commit("the chapter's end")
                               : GameData::SaveData_GameData() && GameData::SaveData_ChatData(1010, lines) &&
                                     GameData::DeleteData_ChatData(0);
        if (!saved) state.SkipWithError("save failed");
    }
}

BENCHMARK(BM_ChapterEnd)->ArgName("one_commit")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveData_ChatData)->ArgName("flush")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadData_ChatData_Warm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadData_ChatData_Cold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetAchievement_NewId)->ArgName("flush")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetAchievement)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace quorvel::bench

BENCHMARK_MAIN();
