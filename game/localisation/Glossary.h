#pragma once
// The translators' glossary (content/Glossary.md, copied into the data folder) as the
// line breaker reads it: the names and places of the story, its recurring terms and
// the words kept whole, each in one language's column. A line never breaks inside one of
// them, and a name is a word of its own in a script without spaces (engine::KeptWords).

#include <string_view>

#include "engine/text/LineBreaker.h"
#include "game/localisation/Language.h"

namespace quorvel {

// The glossary's file in the data folder.
inline constexpr std::string_view GlossaryFile = "Glossary.md";

// The kept words of a language in a glossary's text. A cell may hold several forms
// separated by " / "; emphasis marks and remarks in parentheses are left out, and so are
// forms with a placeholder ("{0}"). Tables of other sections are not read.
engine::KeptWords GlossaryKeptWords(std::string_view markdown, Language language);

}  // namespace quorvel
