#pragma once
// Which of a node's four (parameter, command, value) triples a pass-on or an answer
// tests and runs, and with which successors: type 0 passes on from a node that is not
// a choice (triples 1 to 4, the Sel01 successors), type 1 is the first answer of a
// choice (triples 1 and 2, Sel01), type 2 the second (triples 3 and 4, Sel02). Any
// other type has no triples.

#include <array>
#include <cstdint>

#include "game/tables/ChatData.h"

namespace quorvel {

struct StoryTripleSet {
    std::array<int, 4> Triples{};
    int Count = 0;
};

inline StoryTripleSet StoryTriplesOf(std::int32_t type) {
    switch (type) {
        case 0: return {{1, 2, 3, 4}, 4};
        case 1: return {{1, 2, 0, 0}, 2};
        case 2: return {{3, 4, 0, 0}, 2};
        default: return {};
    }
}

struct StoryTriple {
    std::int32_t Parameter;
    std::int32_t Command;
    const RecordText& Value;
};

// Triple 1 to 4 of the node.
inline StoryTriple StoryTripleOf(const ChatData& node, int number) {
    const ChatTriple& triple = node.Triple(number);
    return {triple.Parameter, triple.Command, triple.Value};
}

// The successor of the type when its conditions hold (ok) or fail; 0 for other types.
inline std::int32_t StorySuccessor(const ChatData& node, std::int32_t type, bool ok) {
    if (type == 0 || type == 1) return ok ? node.Sel01_NextIndex_Suc : node.Sel01_NextIndex_Fail;
    if (type == 2) return ok ? node.Sel02_NextIndex_Suc : node.Sel02_NextIndex_Fail;
    return 0;
}

}  // namespace quorvel
