#pragma once
// Where a text may be broken into lines and where its characters begin, by the
// Unicode rules (ICU's break iterators), so that Thai words and CJK characters wrap
// correctly. Offsets are bytes into the UTF-8 text.

#include <string_view>
#include <vector>

namespace engine {

// Offsets after which a line may end, ascending, ending with text.size(); a text
// that is empty gives an empty list.
std::vector<std::size_t> LineBreakOpportunities(std::string_view utf8);
// Offsets at which user-perceived characters begin, ascending, followed by text.size().
std::vector<std::size_t> CharacterBoundaries(std::string_view utf8);

}  // namespace engine
