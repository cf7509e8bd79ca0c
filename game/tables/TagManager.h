#pragma once
// The story's tag vocabulary: the kinds of nodes, the sides of the conversation, and
// the parameters and commands of a node's (parameter, command, value) triples.

#include <cstdint>

#include "game/tables/EnumNames.h"

namespace quorvel::TagManager::Table {

namespace Tag {

// Kind of line a story node produces.
enum class NodeType : std::uint8_t {
    Monologue = 0,
    Selection = 1,
    SystemMessage = 2,
    Blank = 3,
    Image = 4,
    NormalDialogue = 5,
    Artifact = 6,
    Action = 7,
};

// Side of the conversation a line is shown on.
enum class NodePos : std::uint8_t {
    Left = 0,
    Right = 1,
};

// Target of a triple.
enum class Parameter : std::int32_t {
    None = 0,
    Mirel = 1,
    Ostrin = 2,
    Veyla = 3,
    Tobin = 4,
    Event = 5,
    Achievement = 6,
    History = 7,
    Death = 8,
    BGM = 9,
    EM = 10,
    Danger = 11,
    Dream = 12,
    Route = 13,
    End = 14,
    Saffa = 15,
    Quill = 16,
    Renno = 17,
};

// Operation of a triple: values 1 to 6 are conditions, 7 and above commands.
enum class Command : std::int32_t {
    None = 0,
    Contains = 1,
    Bigger = 2,
    Less = 3,
    BiggerOrEqual = 4,
    LessOrEqual = 5,
    Equals = 6,
    Add = 7,
    Substract = 8,
    AddInfo = 9,
    Play = 10,
    End = 11,
    Show = 12,
    Stop = 13,
    Unlock = 14,
    Set = 15,
    Save = 16,
};

// Column types of the authoring sheets; nothing in the game depends on them.
enum class Type : std::int32_t {
    Bit = 0,
    TinyInt = 1,
    SmallInt = 2,
    Int = 3,
    BigInt = 4,
    Float = 5,
    Double = 6,
    Char50 = 7,
    Char100 = 8,
    Char150 = 9,
    VarChar50 = 10,
    VarChar100 = 11,
    VarChar150 = 12,
    StructStart = 13,
    StructEnd = 14,
};

}  // namespace Tag

// Named constants of the table set.
namespace PR {
inline constexpr float TableVersion = 0.557f;
inline constexpr std::int32_t Stat_Stat01 = 0;
inline constexpr std::int32_t Stat_Maximum = 100;
inline constexpr std::int32_t Default_StartID = 10000100;
inline constexpr std::int32_t Day1 = 20000100;
inline constexpr std::int32_t Day2 = 30000100;
inline constexpr std::int32_t Day3 = 40000100;
inline constexpr std::int32_t Day4 = 50000100;
inline constexpr std::int32_t Day5 = 60000100;
inline constexpr std::int32_t Day6 = 70000100;
inline constexpr std::int32_t Day7 = 80000100;
}  // namespace PR

}  // namespace quorvel::TagManager::Table

namespace quorvel {

template <>
struct EnumTraits<TagManager::Table::Tag::NodeType> {
    static constexpr std::string_view TypeName = "NodeType";
    static std::span<const EnumEntry> Entries();
};
template <>
struct EnumTraits<TagManager::Table::Tag::NodePos> {
    static constexpr std::string_view TypeName = "NodePos";
    static std::span<const EnumEntry> Entries();
};
template <>
struct EnumTraits<TagManager::Table::Tag::Parameter> {
    static constexpr std::string_view TypeName = "Parameter";
    static std::span<const EnumEntry> Entries();
};
template <>
struct EnumTraits<TagManager::Table::Tag::Command> {
    static constexpr std::string_view TypeName = "Command";
    static std::span<const EnumEntry> Entries();
};
template <>
struct EnumTraits<TagManager::Table::Tag::Type> {
    static constexpr std::string_view TypeName = "Type";
    static std::span<const EnumEntry> Entries();
};

}  // namespace quorvel
