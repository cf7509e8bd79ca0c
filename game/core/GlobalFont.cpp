/*
 * Resolves the font anew on each call and caches nothing, so a label must ask again to follow a
 * language change.
 */
#include "game/core/GlobalFont.h"

#include "game/core/SuperManager.h"
#include "game/localisation/LanguageFont.h"
#include "game/state/UserData.h"

namespace quorvel {

std::shared_ptr<const engine::Font> CurrentGlobalFont() {
    if (auto* root = SuperManager::Instance.Get(); root && root->GlobalFont) return root->GlobalFont;
    return LanguageFont(KnownLanguageOrEnglish(UserData::LanguageSetting()));
}

}  // namespace quorvel
