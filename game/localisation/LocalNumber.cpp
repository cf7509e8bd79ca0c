/*
 * Writes numbers by a language's locale and puts them into texts.
 */
#include "game/localisation/LocalNumber.h"

#include "engine/text/NumberFormat.h"
#include "game/localisation/LanguageManager.h"

namespace quorvel {

std::string LocalNumber(std::int64_t value, Language language) {
    return engine::FormatNumber(value, GetLanguageInfo(language).Locale);
}

std::string LocalNumber(std::int64_t value) {
    return LocalNumber(value, LanguageManager::Instance ? LanguageManager::Instance->GetLanguage() : Language::Eng);
}

std::string WithLocalNumber(std::string text, std::int64_t value) {
    // Only the first "{0}" is replaced, and a text without one comes back unchanged: "DAY {0}"
    // with 3 gives "DAY 3" in English.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, LocalNumber(value));
    return text;
}

}  // namespace quorvel
