#pragma once
// The four (parameter, command, value) triples of a story node, set from a short list
// in tests that build their own stories.

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/ChatData.h"
#include "game/tables/TagManager.h"

namespace testing_support {

// One triple; the defaults are an unused one.
struct TripleSpec {
    quorvel::TagManager::Table::Tag::Parameter Parameter = quorvel::TagManager::Table::Tag::Parameter::None;
    quorvel::TagManager::Table::Tag::Command Command = quorvel::TagManager::Table::Tag::Command::None;
    std::string Value;
};

// Sets the node's four triples from the list; missing ones are unused.
inline void SetTriples(quorvel::ChatData& node, std::vector<TripleSpec> triples) {
    triples.resize(4);
    for (int i = 0; i < 4; ++i) {
        const TripleSpec& t = triples[static_cast<std::size_t>(i)];
        node.SetTriple(i + 1, {static_cast<std::int32_t>(t.Parameter), static_cast<std::int32_t>(t.Command), t.Value});
    }
}

}  // namespace testing_support
