#pragma once
// A development aid for screenshots of the settings: once the loading screen accepts
// its touch, enters the game scene in chapter 1 and opens the settings tab
// ("settings"), then also the language list ("settings-languages"). Not part of the
// game's own flow.

#include <optional>
#include <string_view>

#include "engine/core/Engine.h"

namespace quorvel {

enum class SettingShowcase { Tab, LanguageList };

// The showcase of a --dev-show name; nothing for any other name.
std::optional<SettingShowcase> ParseSettingShowcase(std::string_view name);

// Adds a root object that survives scene loads and drives the showcase.
void StartSettingShowcase(engine::Engine& engine, SettingShowcase show);

}  // namespace quorvel
