#pragma once
// One story node: a line of the conversation with its side, speaker, delay, successors
// and four (parameter, command, value) triples that the story engine evaluates.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/tables/Record.h"
#include "game/tables/TagManager.h"

namespace quorvel {

struct ChatData : Record<ChatData> {
    static constexpr std::string_view TypeName = "ChatData";
    using NodePosType = TagManager::Table::Tag::NodePos;
    using NodeTypeType = TagManager::Table::Tag::NodeType;
    using ParameterNames = NamedBy<TagManager::Table::Tag::Parameter>;
    using CommandNames = NamedBy<TagManager::Table::Tag::Command>;

    // Node id, the key; also the id of the node's text.
    std::int32_t Num = 0;
    // Side of the conversation the line is shown on (stored as the enumerator's name).
    NodePosType NodePosition = NodePosType::Left;
    // Kind of line (stored as the enumerator's name).
    NodeTypeType NodeType = NodeTypeType::Monologue;
    // Name of the speaker's picture, loaded as "Thumbnail/{0}".
    RecordText Thumbnail;
    // Text id of the speaker's name.
    std::int32_t Name = 0;
    // Next node when the conditions hold (first answer of a choice); 0 stops the story.
    std::int32_t Sel01_NextIndex_Suc = 0;
    // Next node when they fail.
    std::int32_t Sel01_NextIndex_Fail = 0;
    // Choices only: next node after the second answer when its conditions hold.
    std::int32_t Sel02_NextIndex_Suc = 0;
    // Choices only: next node after the second answer when they fail.
    std::int32_t Sel02_NextIndex_Fail = 0;
    // Seconds to wait before the line is shown, at text speed 1.
    float Delay = 0;
    // The four triples: a Parameter value, a Command value and a value text each.
    std::int32_t Parameter01 = 0;
    std::int32_t Command01 = 0;
    RecordText Value01;
    std::int32_t Parameter02 = 0;
    std::int32_t Command02 = 0;
    RecordText Value02;
    std::int32_t Parameter03 = 0;
    std::int32_t Command03 = 0;
    RecordText Value03;
    std::int32_t Parameter04 = 0;
    std::int32_t Command04 = 0;
    RecordText Value04;

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("NodePosition", NodePosition);
        v("NodeType", NodeType);
        v("Thumbnail", Thumbnail);
        v("Name", Name);
        v("Sel01_NextIndex_Suc", Sel01_NextIndex_Suc);
        v("Sel01_NextIndex_Fail", Sel01_NextIndex_Fail);
        v("Sel02_NextIndex_Suc", Sel02_NextIndex_Suc);
        v("Sel02_NextIndex_Fail", Sel02_NextIndex_Fail);
        v("Delay", Delay);
        v("Parameter01", Parameter01, ParameterNames{});
        v("Command01", Command01, CommandNames{});
        v("Value01", Value01);
        v("Parameter02", Parameter02, ParameterNames{});
        v("Command02", Command02, CommandNames{});
        v("Value02", Value02);
        v("Parameter03", Parameter03, ParameterNames{});
        v("Command03", Command03, CommandNames{});
        v("Value03", Value03);
        v("Parameter04", Parameter04, ParameterNames{});
        v("Command04", Command04, CommandNames{});
        v("Value04", Value04);
    }
};

TableDictionary<ChatData>& TableOf(const ChatData*);

}  // namespace quorvel
