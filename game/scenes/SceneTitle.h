#pragma once
// The placeholder title of a scene root: a text of the current language with one
// number put in its "{0}", in the global font.

#include <cstdint>

#include "engine/ui/Text.h"

namespace quorvel {

// Shows text id with {0} replaced by value on the label; nothing when label is null.
void ShowSceneTitle(engine::Text* label, std::int32_t id, std::int32_t value);

}  // namespace quorvel
