/*
 * Puts a localised text on a label, with its first "{0}" replaced by a number; a text without the
 * mark is shown unchanged, and without a language manager the label becomes empty.
 */
#include "game/scenes/SceneTitle.h"

#include <string>

#include "game/core/SuperManager.h"
#include "game/localisation/LanguageManager.h"

namespace quorvel {

void ShowSceneTitle(engine::Text* label, std::int32_t id, std::int32_t value) {
    if (!label) return;
    if (SuperManager* root = SuperManager::Instance.Get(); root && root->GlobalFont) label->SetFont(root->GlobalFont);
    std::string text = LanguageManager::Instance ? LanguageManager::Instance->GetContent(id) : "";
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(value));
    label->SetText(text);
}

}  // namespace quorvel
