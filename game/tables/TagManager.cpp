/*
 * Translates between enumerator names and numbers for the tag enumerations. Each table pairs names
 * with their numbers, and the EnumTraits specialisations hand the tables out as spans, the form in
 * which the two lookup functions search them from front to back. The spans stay valid for the
 * whole run because the arrays are static.
 */
#include "game/tables/TagManager.h"

#include <array>

namespace quorvel {

// Compares the whole text, case included: "Equals" in the command table gives 6, while "equals"
// gives nullopt.
std::optional<std::int32_t> FindEnumValue(std::span<const EnumEntry> entries, std::string_view text) {
    for (const EnumEntry& entry : entries) {
        if (entry.Name == text) return entry.Value;
    }
    return std::nullopt;
}

std::string_view FindEnumName(std::span<const EnumEntry> entries, std::int32_t value) {
    for (const EnumEntry& entry : entries) {
        if (entry.Value == value) return entry.Name;
    }
    // An empty view tells the caller that no entry has this value.
    return {};
}

namespace {

// The numbers repeat the enumerators in the header and have to change together with them.
constexpr std::array<EnumEntry, 8> kNodeTypes{{
    {"Monologue", 0}, {"Selection", 1}, {"SystemMessage", 2}, {"Blank", 3},
    {"Image", 4}, {"NormalDialogue", 5}, {"Artifact", 6}, {"Action", 7},
}};

constexpr std::array<EnumEntry, 2> kNodePositions{{{"Left", 0}, {"Right", 1}}};

constexpr std::array<EnumEntry, 18> kParameters{{
    {"None", 0}, {"Mirel", 1}, {"Ostrin", 2}, {"Veyla", 3}, {"Tobin", 4}, {"Event", 5},
    {"Achievement", 6}, {"History", 7}, {"Death", 8}, {"BGM", 9}, {"EM", 10}, {"Danger", 11},
    {"Dream", 12}, {"Route", 13}, {"End", 14}, {"Saffa", 15}, {"Quill", 16}, {"Renno", 17},
}};

// A text must match these spellings exactly, "Substract" included.
constexpr std::array<EnumEntry, 17> kCommands{{
    {"None", 0}, {"Contains", 1}, {"Bigger", 2}, {"Less", 3}, {"BiggerOrEqual", 4},
    {"LessOrEqual", 5}, {"Equals", 6}, {"Add", 7}, {"Substract", 8}, {"AddInfo", 9},
    {"Play", 10}, {"End", 11}, {"Show", 12}, {"Stop", 13}, {"Unlock", 14}, {"Set", 15},
    {"Save", 16},
}};

constexpr std::array<EnumEntry, 15> kTypes{{
    {"Bit", 0}, {"TinyInt", 1}, {"SmallInt", 2}, {"Int", 3}, {"BigInt", 4},
    {"Float", 5}, {"Double", 6}, {"Char50", 7}, {"Char100", 8}, {"Char150", 9},
    {"VarChar50", 10}, {"VarChar100", 11}, {"VarChar150", 12}, {"StructStart", 13},
    {"StructEnd", 14},
}};

}  // namespace

using namespace TagManager::Table::Tag;

std::span<const EnumEntry> EnumTraits<NodeType>::Entries() { return kNodeTypes; }
std::span<const EnumEntry> EnumTraits<NodePos>::Entries() { return kNodePositions; }
std::span<const EnumEntry> EnumTraits<Parameter>::Entries() { return kParameters; }
std::span<const EnumEntry> EnumTraits<Command>::Entries() { return kCommands; }
std::span<const EnumEntry> EnumTraits<Type>::Entries() { return kTypes; }

}  // namespace quorvel
