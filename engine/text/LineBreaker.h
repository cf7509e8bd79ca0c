#pragma once
// Where a text may be broken into lines and where its characters begin, by the
// Unicode rules (ICU's break iterators), so that Thai words and CJK characters wrap
// correctly. Offsets are bytes into the UTF-8 text.
//
// Line breaking follows the reader's locale: Japanese by its strict rules (no line
// begins with a small kana or a closing mark), Chinese by its own,
// Thai at dictionary word boundaries, and Korean between words only (as Korean
// messengers wrap: never inside a run of letters, which the Unicode rules would allow
// between any two Hangul syllables).

#include <string_view>
#include <vector>

namespace engine {

// Offsets after which a line may end, ascending, ending with text.size(); a text
// that is empty gives an empty list.
// The locale is a BCP 47 tag ("ko", "ja", "zh-Hant"); "" uses the root rules.
std::vector<std::size_t> LineBreakOpportunities(std::string_view utf8, std::string_view locale = {});
// Whether a locale keeps runs of letters together on a line (Korean).
bool KeepsWordsWhole(std::string_view locale);
// Offsets at which user-perceived characters begin, ascending, followed by text.size().
std::vector<std::size_t> CharacterBoundaries(std::string_view utf8);

}  // namespace engine
