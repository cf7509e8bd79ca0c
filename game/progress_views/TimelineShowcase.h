#pragma once
// A development aid for screenshots of the timeline's views: once the loading screen
// accepts its touch, gives the save a player in chapter 1 (routes 1000, 1010 and 1013
// unlocked, 1010 current, the opening archived under route 1000), enters the game scene
// and opens the timeline tab ("timeline"), the content view of route 1010
// ("checkpoints"), its checkpoint's confirmation ("checkpoint-popup") or the chat log
// of route 1000 ("chat-log"). Not part of the game's own flow.

#include <optional>
#include <string_view>

#include "engine/core/Engine.h"

namespace quorvel {

enum class TimelineShowcase { Map, Checkpoints, CheckpointPopup, ChatLog };

// The showcase of a --dev-show name; nothing for any other name.
std::optional<TimelineShowcase> ParseTimelineShowcase(std::string_view name);

// Adds a root object that survives scene loads and drives the showcase.
void StartTimelineShowcase(engine::Engine& engine, TimelineShowcase show);

}  // namespace quorvel
