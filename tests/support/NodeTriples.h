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
    auto set = [](std::int32_t& p, std::int32_t& c, quorvel::RecordText& v, const TripleSpec& t) {
        p = static_cast<std::int32_t>(t.Parameter);
        c = static_cast<std::int32_t>(t.Command);
        v = t.Value;
    };
    set(node.Parameter01, node.Command01, node.Value01, triples[0]);
    set(node.Parameter02, node.Command02, node.Value02, triples[1]);
    set(node.Parameter03, node.Command03, node.Value03, triples[2]);
    set(node.Parameter04, node.Command04, node.Value04, triples[3]);
}

}  // namespace testing_support
