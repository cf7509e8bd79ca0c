#pragma once
// The font every label of the notification banner and the popups takes: the
// application root's global font, or, while no application root exists (tests, tools),
// the font of the language in the user settings.

#include <memory>

#include "engine/text/Font.h"

namespace quorvel {

// SuperManager::Instance->GlobalFont when the application root exists and has one;
// otherwise the font of UserData::LanguageSetting(). nullptr only when neither loads.
std::shared_ptr<const engine::Font> CurrentGlobalFont();

}  // namespace quorvel
