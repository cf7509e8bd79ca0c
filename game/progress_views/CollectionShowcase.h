#pragma once
// A development aid for screenshots of the collections: once the loading screen accepts
// its touch, gives the save a player who has finished the story once and met most of
// the cast (some history entries, achievements and pieces of information unlocked,
// others not), then shows the lobby with its panels ("lobby"), its history or
// achievement grid ("history", "achievements"), a history picture turned to its text
// in the picture viewer ("history-picture"), or, in chapter 1 of the game scene, the
// follower tab ("followers") or Tobin's profile ("profile"). Not part of the game's
// own flow.

#include <optional>
#include <string_view>

#include "engine/core/Engine.h"

namespace quorvel {

enum class CollectionShowcase { Lobby, History, Achievements, HistoryPicture, Followers, Profile };

// The showcase of a --dev-show name; nothing for any other name.
std::optional<CollectionShowcase> ParseCollectionShowcase(std::string_view name);

// Adds a root object that survives scene loads and drives the showcase.
void StartCollectionShowcase(engine::Engine& engine, CollectionShowcase show);

}  // namespace quorvel
