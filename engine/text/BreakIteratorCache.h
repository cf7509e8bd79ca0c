#pragma once
// Break iterators kept for reuse. Making an ICU break iterator loads and compiles its
// rules, which costs far more than breaking a chat line; one iterator per kind and
// locale is kept for each thread and given each new text with setText.

#include <unicode/uversion.h>

#include <string_view>

U_NAMESPACE_BEGIN
class BreakIterator;
U_NAMESPACE_END

namespace engine {

enum class BreakKind { Line, Character };

// The thread's iterator of the kind for a locale ("" is the root locale), made on
// first use; nullptr (logged once per kind and locale) when ICU cannot make it. Valid
// until the thread ends; set its text before each use.
icu::BreakIterator* CachedBreakIterator(BreakKind kind, std::string_view locale = {});

}  // namespace engine
