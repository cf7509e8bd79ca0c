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

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Words a locale's lines never break inside, beyond what the rules know: the names and
// terms of a story, which no dictionary holds. Names are also words of their own: in a
// script written without spaces (Thai) the text on either side is broken by the rules
// as if the name were not there, so a dictionary that does not know the name cannot
// run it into the word beside it. Matched without regard to case.
struct KeptWords {
    std::vector<std::string> Names;
    std::vector<std::string> Words;
};
// Sets the kept words of the locales of a language ("th" also serves "th-TH"); empty
// lists remove them. Forgets the layouts cached on this thread.
void SetKeptWords(std::string_view language, KeptWords words);

// Offsets after which a line may end, ascending, ending with text.size(); a text
// that is empty gives an empty list.
// The locale is a BCP 47 tag ("ko", "ja", "zh-Hant"); "" uses the root rules.
std::vector<std::size_t> LineBreakOpportunities(std::string_view utf8, std::string_view locale = {});
// The opportunities by the locale's rules alone, kept words or not: where a line may
// still break inside a kept word that is wider than the line.
std::vector<std::size_t> RuleLineBreakOpportunities(std::string_view utf8, std::string_view locale = {});
// Whether a locale keeps runs of letters together on a line (Korean).
bool KeepsWordsWhole(std::string_view locale);
// Offsets at which user-perceived characters begin, ascending, followed by text.size().
std::vector<std::size_t> CharacterBoundaries(std::string_view utf8);

}  // namespace engine
