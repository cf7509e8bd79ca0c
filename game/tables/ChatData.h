#pragma once
// One story node: a line of the conversation with its side, speaker, delay, successors
// and four (parameter, command, value) triples that the story engine evaluates. A story
// holds a record per line, so the record is kept small: the triples, empty on most
// lines, live out of it (ChatTriples.h), and the enumerations take a byte each.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "game/tables/ChatTriples.h"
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
    // The four triples: a Parameter value, a Command value and a value text each,
    // stored in the file as the fields Parameter01, Command01, Value01 to Value04.
    ChatTriples Triples;

    // Triple 1 to 4; an unused one is empty.
    const ChatTriple& Triple(int number) const { return Triples[number - 1]; }
    void SetTriple(int number, ChatTriple triple) { Triples.Set(number - 1, std::move(triple)); }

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
        // The visitor reads or fills the triples as plain fields; what they hold
        // afterwards is kept.
        ChatTriples::Unpacked t = Triples.Unpack();
        v("Parameter01", t[0].Parameter, ParameterNames{});
        v("Command01", t[0].Command, CommandNames{});
        v("Value01", t[0].Value);
        v("Parameter02", t[1].Parameter, ParameterNames{});
        v("Command02", t[1].Command, CommandNames{});
        v("Value02", t[1].Value);
        v("Parameter03", t[2].Parameter, ParameterNames{});
        v("Command03", t[2].Command, CommandNames{});
        v("Value03", t[2].Value);
        v("Parameter04", t[3].Parameter, ParameterNames{});
        v("Command04", t[3].Command, CommandNames{});
        v("Value04", t[3].Value);
        Triples.Pack(t);
    }
};

// 48 bytes on the desktop (it was 112 with the triples in the record).
static_assert(sizeof(void*) != 8 || sizeof(ChatData) == 48);

TableDictionary<ChatData>& TableOf(const ChatData*);

}  // namespace quorvel
