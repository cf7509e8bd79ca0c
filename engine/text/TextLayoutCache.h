#pragma once
// Layouts already made, shared by every label of the thread. A chat cell bound again
// to a line it showed before, or another cell showing the same text at the same
// width, takes the layout made the first time instead of shaping and breaking the
// text again. Entries are keyed by everything LayOutText reads (the text, all of its
// settings, the wrap width), so a hit is the very layout LayOutText would give.

#include <memory>
#include <string_view>

#include "engine/text/TextLayout.h"

namespace engine {

// LayOutText(text, settings, wrapWidth), from the cache when it was made before.
std::shared_ptr<const TextLayout> CachedLayOutText(std::string_view text, const TextSettings& settings,
                                                   float wrapWidth);
// Forgets every cached layout of the thread (fonts reloaded, tests).
void ClearTextLayoutCache();

}  // namespace engine
