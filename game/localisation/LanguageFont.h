#pragma once
// The font a language's labels take: the language's font resource, loaded for the
// language's locale, so that Japanese, Korean and both Chinese get their own regional
// faces and each language's line breaking.

#include <memory>

#include "engine/text/Font.h"
#include "game/localisation/Language.h"

namespace quorvel {

// The font of a language; a value outside 1 to 12 gives English's. nullptr when the
// font cannot be loaded (logged by the loader).
std::shared_ptr<const engine::Font> LanguageFont(Language language);

}  // namespace quorvel
