/*
 * Loads a language's font by passing its resource and locale to the loader.
 */
#include "game/localisation/LanguageFont.h"

namespace quorvel {

std::shared_ptr<const engine::Font> LanguageFont(Language language) {
    const LanguageInfo& info = GetLanguageInfo(language);
    return engine::Font::Load(info.FontResource, info.Locale);
}

}  // namespace quorvel
