// The first load of a large story in a fresh process, through the game's own loader
// and in the loading scene's order: a TableLoad component on an engine whose file
// source works as the headless game's does (each request completes within the call)
// reads the content tables, the story table among them, and once it is idle the
// text table. Run once per process so that nothing is warm but the page cache:
//   quorvel_bench_storyload make FOLDER NODES   generates and compiles the story
//   quorvel_bench_storyload load FOLDER         loads it and prints one JSON line:
//     {"load_ms":…,"records":…,"peak_rss_kb":…}
// load_ms runs from before the first file is opened to when the text table is in the
// registry, frames stepped as fast as they go while the loader lingers in between.
// The peak is the process's resident memory at its highest, after the load.

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "bench/StoryGenerator.h"
#include "bench/StoryLoad.h"

namespace {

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
    const quorvel::bench::StoryLoadResult loaded = quorvel::bench::LoadStory(folder);
    if (loaded.Records == 0) {
        std::cerr << "the tables in " << folder << "/out did not load\n";
        return 1;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("{\"load_ms\":%.3f,\"records\":%zu,\"peak_rss_kb\":%ld}\n", loaded.Milliseconds, loaded.Records,
                usage.ru_maxrss);
    std::fflush(stdout);
    // The registry lives for the whole run, as in the game: leave without freeing it.
    std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "make") return Make(args[1], std::atoi(args[2].c_str()));
    if (args.size() == 2 && args[0] == "load") return LoadOnce(args[1]);
    std::cerr << "usage: quorvel_bench_storyload make FOLDER NODES | load FOLDER\n";
    return 2;
}
