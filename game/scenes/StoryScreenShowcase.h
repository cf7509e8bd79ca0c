#pragma once
// A development aid for screenshots: once the start-up has loaded tables and texts,
// opens the death screen, the dream screen (tapped once, to its text) or the ending
// (tapped twice, to its credits roll) over the active scene, with the first record of
// its table. Not part of the game's own flow.

#include <optional>
#include <string_view>

#include "engine/core/Engine.h"

namespace quorvel {

enum class StoryScreenShowcase { Death, Dream, Credits };

// "death", "dream" or "credits"; nothing for any other name.
std::optional<StoryScreenShowcase> ParseStoryScreenShowcase(std::string_view name);

// Adds a root object that survives scene loads and, once the start-up is done, opens
// the screen asked for and taps it along (a tap every 1.5 s of offered taps).
void StartStoryScreenShowcase(engine::Engine& engine, StoryScreenShowcase what);

}  // namespace quorvel
