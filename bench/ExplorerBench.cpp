// The explorer on generated stories: a chain of nodes with a choice every ten nodes
// (the first answer raises Mirel by 5, the second lowers her by 5 and, every hundredth
// choice, records an event), a router every hundred nodes that tests the event and
// Mirel, and an ending at the end. The answers rejoin, so the states that differ are
// Mirel's 21 reliabilities and the event: the explorer has to merge them to end.
// Counters: nodes_per_s (node visits per second), states (distinct choice states),
// peak_rss_mb (the process's peak resident memory after the run).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "game/tables/Table.h"
#include "game/tables/TagManager.h"
#include "tools/tables/StoryExplorer.h"

namespace quorvel {
namespace {

using NodeType = TagManager::Table::Tag::NodeType;
using P = TagManager::Table::Tag::Parameter;
using C = TagManager::Table::Tag::Command;

void Triple(ChatData& node, int n, P parameter, C command, std::string value) {
    node.SetTriple(n, {static_cast<std::int32_t>(parameter), static_cast<std::int32_t>(command), std::move(value)});
}

// Fills the registry with a story of `nodes` nodes from 10000100.
void GenerateStory(int nodes) {
    Table::ClearAll();
    for (std::int32_t id = 1; id <= 7; ++id) {
        Characters c;
        c.Num = id;
        c.Regist();
    }
    const std::int32_t first = TagManager::Table::PR::Default_StartID;
    const std::int32_t side = 90000000;  // the routers' side branches
    for (int i = 0; i < nodes; ++i) {
        ChatData node;
        node.Num = first + i;
        const std::int32_t next = i + 1 < nodes ? node.Num + 1 : 0;
        node.Sel01_NextIndex_Suc = node.Sel01_NextIndex_Fail = next;
        if (next == 0) {
            node.NodeType = NodeType::NormalDialogue;
            Triple(node, 1, P::End, C::Show, "5001");
        } else if (i % 10 == 9) {
            node.NodeType = NodeType::Selection;
            node.Sel02_NextIndex_Suc = node.Sel02_NextIndex_Fail = next;
            Triple(node, 1, P::Mirel, C::Add, "5");
            Triple(node, 3, P::Mirel, C::Substract, "5");
            if (i % 1000 == 999) Triple(node, 4, P::Event, C::Add, "777");
        } else if (i % 100 == 50) {
            node.NodeType = NodeType::Blank;
            node.Sel01_NextIndex_Fail = side + i;
            Triple(node, 1, P::Event, C::Contains, "777");
            Triple(node, 2, P::Mirel, C::BiggerOrEqual, "50");
            ChatData branch;
            branch.Num = side + i;
            branch.NodeType = NodeType::NormalDialogue;
            branch.Sel01_NextIndex_Suc = branch.Sel01_NextIndex_Fail = next;
            branch.Regist();
        } else {
            node.NodeType = NodeType::NormalDialogue;
        }
        node.Regist();
    }
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ExploreGeneratedStory(benchmark::State& state) {
    GenerateStory(static_cast<int>(state.range(0)));
    std::size_t steps = 0;
    std::size_t states = 0;
    for (auto _ : state) {
        tabletools::ExploreResult result = tabletools::ExploreStory();
        steps += result.Steps;
        states = result.States;
        benchmark::DoNotOptimize(result);
    }
    state.counters["nodes_per_s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["states"] = static_cast<double>(states);
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
}
BENCHMARK(BM_ExploreGeneratedStory)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quorvel

BENCHMARK_MAIN();
