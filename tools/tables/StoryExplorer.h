#pragma once
// Walks every path of the story in the game's table registry through the story
// engine's own rules (StoryRules), without the user interface and without waiting:
// every choice is answered both ways, and states that are equal (node, reliabilities,
// the events, achievements and history entries that some condition tests, and the
// chapter-start state a death returns to) are explored once; what no condition reads
// (routes, information, characters, untested ids) is recorded as reached but does not
// tell states apart. Choices are taken breadth first, so the first time anything is
// reached is by the fewest answers.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quorvel::tabletools {

struct ExploreOptions {
    // Distinct choice states after which the walk gives up (Truncated).
    std::size_t MaxStates = 20'000'000;
    // The process's resident memory, in bytes, past which the walk gives up too; 0 for
    // no bound.
    std::size_t MaxMemory = std::size_t{2} << 30;
};

// Why a walk stopped before it had taken every path.
enum class ExploreLimit { None, States, Memory };

struct ExploreResult {
    // How a run began: Parent's run reached a choice, and Answer (1 or 2) was given.
    struct Origin {
        int Parent = -1;
        std::uint8_t Answer = 0;
    };
    // Where the story stops without a screen, and why.
    struct Stop {
        std::int32_t Node = 0;
        std::string Why;
        int From = 0;
    };
    struct Range {
        std::int32_t Low = 0;
        std::int32_t High = 0;
    };

    std::int32_t Start = 0;
    std::size_t States = 0;  // distinct choice states
    std::size_t Steps = 0;   // nodes passed, over all runs
    bool Truncated = false;
    ExploreLimit StoppedBy = ExploreLimit::None;
    // The resident memory when the walk stopped, in bytes (0 when unknown).
    std::size_t Memory = 0;
    std::vector<Origin> Origins;
    // What was reached, each with the run that reached it first.
    std::map<std::int32_t, int> Nodes;
    std::map<std::int32_t, int> Deaths;
    std::map<std::int32_t, int> Dreams;
    std::map<std::int32_t, int> Endings;
    std::map<std::int32_t, int> Achievements;
    std::map<std::int32_t, int> History;
    std::map<std::int32_t, int> Informations;
    std::map<std::int32_t, int> Routes;
    std::vector<Stop> Stops;
    // Character id -> lowest and highest reliability met.
    std::map<std::int32_t, Range> Reliability;

    // The answers that lead to the run, in order.
    std::vector<int> AnswersTo(int origin) const;
};

// Explores the story in Table (ChatData, Death, Dream, Characters), from 10000100.
ExploreResult ExploreStory(const ExploreOptions& options = {});

// "1,2,2,1", as the autoplay policy answers: takes it; "" for none.
std::string AnswerList(const std::vector<int>& answers);

}  // namespace quorvel::tabletools
