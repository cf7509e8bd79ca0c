#pragma once
// What the game scene asks of the chat tab's story engine: start the conversation and
// hand over the running conversation for saving. The chat tab fills the link of
// GameSceneUIController::Instance in its Setup (the scene root calls that Setup before
// it needs either). An empty member means "no chat engine": the conversation does not
// start, and the running conversation is not saved (so a saved one is not overwritten
// by an empty list).

#include <functional>
#include <vector>

#include "game/state/GameChatData.h"

namespace quorvel {

struct GameSceneChatLink {
    // Starts AddChatData(false) as a routine on the chat view.
    std::function<void()> StartConversation;
    // The running conversation (ChatViewUIController::GetChatData).
    std::function<std::vector<GameChatData::Data>()> GetChatData;
};

}  // namespace quorvel
