// The first load of a large story in a fresh process, as the game does it at start-up:
// the story table and one text table read from their files, parsed and registered.
// Run once per process so that nothing is warm but the page cache:
//   quorvel_bench_storyload make FOLDER NODES   generates and compiles the story
//   quorvel_bench_storyload load FOLDER         loads it and prints one JSON line:
//     {"load_ms":…,"records":…,"peak_rss_kb":…}
// The peak is the process's resident memory at its highest, after the load.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "bench/StoryGenerator.h"
#include "engine/io/DataSource.h"
#include "game/tables/ReadTableFile.h"
#include "game/tables/Table.h"

namespace {

template <class T>
bool Load(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!engine::FileDataSource::ReadWholeFile(path, bytes, error)) {
        std::cerr << "cannot read " << path << ": " << error << "\n";
        return false;
    }
    quorvel::MemoryStream stream(bytes);
    quorvel::BinaryReader reader(stream);
    quorvel::ReadTableFile<T>(reader, stream);
    return true;
}

int Make(const std::string& folder, int nodes) {
    const std::string sources = folder + "/src";
    if (!quorvel::bench::WriteGeneratedStory(sources, nodes, 7)) {
        std::cerr << "cannot write the story sources into " << sources << "\n";
        return 1;
    }
    const std::string command = std::string(QUORVEL_TABLES_TOOL) + " build " + sources + " " + folder + "/out >/dev/null";
    return std::system(command.c_str()) == 0 ? 0 : 1;
}

int LoadOnce(const std::string& folder) {
    const auto start = std::chrono::steady_clock::now();
    if (!Load<quorvel::ChatData>(folder + "/out/ChatData.bytes")) return 1;
    if (!Load<quorvel::Multilingual_Eng>(folder + "/out/Multilingual_Eng.bytes")) return 1;
    const auto end = std::chrono::steady_clock::now();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double ms = std::chrono::duration<double, std::milli>(end - start).count();
    std::printf("{\"load_ms\":%.3f,\"records\":%zu,\"peak_rss_kb\":%ld}\n", ms,
                quorvel::Table::ChatData.Count() + quorvel::Table::Multilingual_Eng.Count(), usage.ru_maxrss);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "make") return Make(args[1], std::atoi(args[2].c_str()));
    if (args.size() == 2 && args[0] == "load") return LoadOnce(args[1]);
    std::cerr << "usage: quorvel_bench_storyload make FOLDER NODES | load FOLDER\n";
    return 2;
}
