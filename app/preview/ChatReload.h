#pragma once
// Shows the running conversation again after the tables were replaced: the same lines
// at the same node, each bound anew so that it shows its new text, picture and size.

#include <cstdint>

namespace quorvel {
class ChatViewUIController;
}

namespace quorvel::preview {

struct ChatReloadResult {
    // The node the story is at.
    std::int32_t Node = 0;
    // Lines kept, and lines dropped because their node is no longer in the story.
    int Kept = 0;
    int Dropped = 0;
    // The story is at a node the new tables do not have: it stays stopped there.
    bool NodeMissing = false;
    // The story had stopped on a fault and walks on again.
    bool Resumed = false;
};

// Keeps the conversation and the current node. A story stopped by a fault (a missing
// successor, a value that is not a number) passes on from its node again, so that a
// fixed story continues where it stopped.
ChatReloadResult ReloadChat(ChatViewUIController& chat);

}  // namespace quorvel::preview
