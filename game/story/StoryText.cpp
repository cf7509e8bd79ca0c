/*
 * Gives story views their text and font, with a fallback when no language is loaded.
 */
#include "game/story/StoryText.h"

#include "engine/core/Debug.h"
#include "engine/ui/Text.h"
#include "game/localisation/LanguageManager.h"
#include "game/core/GlobalFont.h"

namespace quorvel {

std::string StoryText(std::int32_t id) {
    if (LanguageManager::Instance) return LanguageManager::Instance->GetContent(id);
    engine::Debug::LogWarning(engine::Str("No language loaded for text ", id));
    // Keeps the missing text identifiable on screen: id 42 shows as "#42".
    return "#" + std::to_string(id);
}

void ApplyGlobalFont(engine::Text* label) {
    if (!label) return;
    // Without a global font the label keeps the one it has.
    if (auto font = CurrentGlobalFont()) label->SetFont(std::move(font));
}

}  // namespace quorvel
