#pragma once
// A development aid for screenshots: once the start-up has created the notification
// banner (so tables and texts are loaded), shows a reliability banner or opens a
// two-button popup over the loading screen. Not part of the game's own flow.

#include <optional>
#include <string_view>

#include "engine/core/Engine.h"

namespace quorvel {

enum class DevShowcase { Banner, TwoButtonPopup };

// "banner" or "popup"; nothing for any other name.
std::optional<DevShowcase> ParseDevShowcase(std::string_view name);

// Adds a root object that survives scene loads and, in the first frame after the
// notification banner exists, shows what was asked for, then removes itself.
void StartDevShowcase(engine::Engine& engine, DevShowcase what);

}  // namespace quorvel
