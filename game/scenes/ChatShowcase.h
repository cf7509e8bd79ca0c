#pragma once
// A development aid for screenshots: once the loading screen accepts its touch, saves a
// node of the opening as the current one and touches the screen, so the game scene
// resumes the story there and the conversation runs on its own up to the next choice.
// Not part of the game's own flow.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Engine.h"

namespace quorvel {

// "chat" gives the node the conversation resumes at, "prologue" the opening's first
// node (the prologue shows and waits for its button); nothing for any other name.
std::optional<std::int32_t> ParseChatShowcase(std::string_view name);

// Adds a root object that survives scene loads and enters the game scene at the node.
void StartChatShowcase(engine::Engine& engine, std::int32_t node);

}  // namespace quorvel
