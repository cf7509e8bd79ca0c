#pragma once
// Chat line records: the shown lines of a conversation, and the legacy JSON container
// of an archived conversation.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvel {

struct GameChatData {
    // One shown line: in the running chat, in archived chapters, in the save.
    struct Data {
        // The story node id.
        std::int32_t ID = 0;
        // The laid-out height of the line's cell in view units; 0 until measured.
        float HEIGHT = 0;
        // True for the speaker-name line before a message (same node id as the message).
        bool ISNAMENODE = false;

        // All zero.
        Data() = default;
        // A line not measured yet (HEIGHT 0).
        Data(std::int32_t id, bool isNameNode) : ID(id), ISNAMENODE(isNameNode) {}
        // A line with its measured height.
        Data(std::int32_t id, float height, bool isNameNode) : ID(id), HEIGHT(height), ISNAMENODE(isNameNode) {}

        bool operator==(const Data&) const = default;
    };

    // The legacy JSON container of a conversation: {"datas": [{"Index", "Type", "Position", "Height"}]}.
    struct OldData {
        struct Data {
            // The key an element must have to count as a line.
            static constexpr std::string_view RequiredKey = "Index";
            // The story node id.
            std::int32_t Index = 0;
            // The legacy cell kind (1: not shown, 8: speaker name).
            std::uint8_t Type = 0;
            // Not used.
            std::int32_t Position = 0;
            // The cell height.
            float Height = 0;

            template <class V>
            void Fields(V& v) {
                v("Index", Index);
                v("Type", Type);
                v("Position", Position);
                v("Height", Height);
            }
        };

        std::vector<Data> datas;

        template <class V>
        void Fields(V& v) {
            v("datas", datas);
        }

        // The document in the text; nothing, with an error in the log naming the source,
        // when the text is not a JSON object. Missing keys read as defaults.
        static std::optional<OldData> FromJson(std::string_view text, std::string_view source);
    };
};

// Registers the save library's serialiser of GameChatData::Data, named
// "GameChatData.Data": ID (32-bit integer), HEIGHT (float), ISNAMENODE (boolean).
void SaveUserType_GameChatDataData();

}  // namespace quorvel
