#include "app/preview/ChatReload.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/state/GameData.h"
#include "game/story/ChatViewUIController.h"
#include "game/tables/Table.h"

namespace quorvel::preview {

ChatReloadResult ReloadChat(ChatViewUIController& chat) {
    ChatReloadResult result;
    result.Node = GameData::Data_ID();
    auto& lines = chat.chatData;
    const auto gone = std::remove_if(lines.begin(), lines.end(),
                                     [](const GameChatData::Data& line) { return !Table::ChatData.ContainsKey(line.ID); });
    result.Dropped = static_cast<int>(lines.end() - gone);
    lines.erase(gone, lines.end());
    result.Kept = static_cast<int>(lines.size());
    if (result.Dropped > 0) {
        engine::Debug::LogWarning(engine::Str("Live preview: ", result.Dropped, " lines of the conversation left the story"));
    }
    chat.ResizeScroller();
    result.NodeMissing = result.Node != 0 && !Table::ChatData.ContainsKey(result.Node);
    if (chat.StoryHalted() && !result.NodeMissing) {
        result.Resumed = true;
        // Halted after its line was shown (a missing successor, a bad value): pass on
        // again; halted before (the node itself was missing): show it.
        if (!lines.empty() && lines.back().ID == result.Node) {
            chat.Continue();
        } else {
            chat.StartAddChatData(true);
        }
    }
    return result;
}

}  // namespace quorvel::preview
