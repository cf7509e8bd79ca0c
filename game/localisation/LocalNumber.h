#pragma once
// Numbers in texts ("DAY {0}", "Chapter {0}") written in the form of the language the
// texts are read in.

#include <cstdint>
#include <string>

#include "game/localisation/Language.h"

namespace quorvel {

// The number as the readers of a language write it; a value outside 1 to 12 writes it
// as English does.
std::string LocalNumber(std::int64_t value, Language language);
// The number in the form of the current lookup's language (English before there is one).
std::string LocalNumber(std::int64_t value);
// The text with its first "{0}" replaced by the number in the current language's form.
std::string WithLocalNumber(std::string text, std::int64_t value);

}  // namespace quorvel
