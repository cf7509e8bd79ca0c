// Loading speed and memory of large tables: a generated story of 100,000 nodes and a
// text table of 100,000 texts, compiled by the table tool, then parsed and registered
// exactly as the game's loader does. The baselines read the same bytes from the file,
// or map them as the game's file source does, without parsing them.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/StoryGenerator.h"
#include "engine/core/Debug.h"
#include "engine/io/DataSource.h"
#include "engine/io/FileBytes.h"
#include "game/tables/BulkMemory.h"
#include "game/tables/ReadTableFile.h"
#include "game/tables/Table.h"

namespace quorvel::bench {
namespace {

constexpr int kNodes = 100000;

struct Fixture {
    std::string Folder;
    std::vector<std::uint8_t> Story;
    std::vector<std::uint8_t> Texts;
    bool Ready = false;
};

// Generates and compiles the tables once per run.
const Fixture& GetFixture() {
    static Fixture fixture = [] {
        Fixture f;
        f.Folder = (std::filesystem::temp_directory_path() / ("quorvel-bench-" + std::to_string(::getpid()))).string();
        std::string sources = f.Folder + "/src";
        std::string tables = f.Folder + "/out";
        if (!WriteGeneratedStory(sources, kNodes, 7)) return f;
        std::string command = std::string(QUORVEL_TABLES_TOOL) + " build " + sources + " " + tables + " >/dev/null";
        if (std::system(command.c_str()) != 0) return f;
        std::string error;
        engine::FileDataSource::ReadWholeFile(tables + "/ChatData.bytes", f.Story, error);
        engine::FileDataSource::ReadWholeFile(tables + "/Multilingual_Eng.bytes", f.Texts, error);
        f.Ready = !f.Story.empty() && !f.Texts.empty();
        return f;
    }();
    return fixture;
}

// The heap in use and the table blocks taken from the system (reserved, whether or
// not every page of them was touched yet).
std::size_t HeapInUse() { return mallinfo2().uordblks + BulkBytesFromSystem(); }

template <class T>
void LoadTable(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        state.SkipWithError("the generated tables could not be built");
        return;
    }
    auto& dictionary = TableOf(static_cast<const T*>(nullptr));
    std::size_t records = 0;
    double heapRatio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dictionary.Clear();
        malloc_trim(0);
        std::size_t before = HeapInUse();
        state.ResumeTiming();

        MemoryStream stream(bytes);
        BinaryReader reader(stream);
        auto report = ReadTableFile<T>(reader, stream);
        benchmark::DoNotOptimize(report);

        state.PauseTiming();
        records = dictionary.Count();
        heapRatio = static_cast<double>(HeapInUse() - before) / static_cast<double>(bytes.size());
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * records));
    state.counters["records"] = static_cast<double>(records);
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
    // Memory held by the loaded records (the heap and the reserved table blocks), as a
    // multiple of the file's size.
    state.counters["memory_x_file"] = heapRatio;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    dictionary.Clear();
}

void BM_LoadStoryTable(benchmark::State& state) { LoadTable<ChatData>(state, GetFixture().Story); }
void BM_LoadTextTable(benchmark::State& state) { LoadTable<Multilingual_Eng>(state, GetFixture().Texts); }

// What merely getting the bytes costs: reading the compiled file (from the page cache).
void BM_ReadStoryFileBytes(benchmark::State& state) {
    const Fixture& f = GetFixture();
    if (!f.Ready) {
        state.SkipWithError("the generated tables could not be built");
        return;
    }
    std::string path = f.Folder + "/out/ChatData.bytes";
    std::vector<std::uint8_t> bytes;
    std::string error;
    for (auto _ : state) {
        engine::FileDataSource::ReadWholeFile(path, bytes, error);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.Story.size()));
}

// The same through the mapping the game's file source makes (page cache pages mapped,
// nothing copied), for comparison.
void BM_MapStoryFile(benchmark::State& state) {
    const Fixture& f = GetFixture();
    if (!f.Ready) {
        state.SkipWithError("the generated tables could not be built");
        return;
    }
    std::string path = f.Folder + "/out/ChatData.bytes";
    std::string error;
    for (auto _ : state) {
        engine::FileBytes file;
        engine::FileBytes::Open(path, file, error);
        benchmark::DoNotOptimize(file.Data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.Story.size()));
}

BENCHMARK(BM_ReadStoryFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapStoryFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadStoryTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTextTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto& f = quorvel::bench::GetFixture();
    if (!f.Folder.empty()) std::filesystem::remove_all(f.Folder);
    return 0;
}
