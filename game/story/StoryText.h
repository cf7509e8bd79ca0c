#pragma once
// Text and font lookups shared by the chat view, its cells and the story popups.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/Font.h"

namespace engine {
class Text;
}

namespace quorvel {

// LanguageManager::Instance->GetContent(id); "#id" (logged) while no language is loaded.
std::string StoryText(std::int32_t id);
// Gives the label the global font, when there is one.
void ApplyGlobalFont(engine::Text* label);

}  // namespace quorvel
