/*
 * Keeps one ICU break iterator per kind and locale in a map of the calling thread, which owns it;
 * callers only borrow the pointer.
 */
#include "engine/text/BreakIteratorCache.h"

#include <unicode/brkiter.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {

icu::BreakIterator* CachedBreakIterator(BreakKind kind, std::string_view locale) {
    // A failed creation is remembered as nullptr so that it is tried (and logged) once.
    thread_local std::map<std::pair<BreakKind, std::string>, std::unique_ptr<icu::BreakIterator>, std::less<>> cache;
    auto key = std::make_pair(kind, std::string(locale));
    auto found = cache.find(key);
    if (found != cache.end()) return found->second.get();
    UErrorCode status = U_ZERO_ERROR;
    // The key's string is used because a string_view need not end in a zero byte, as this
    // constructor requires.
    const icu::Locale where = locale.empty() ? icu::Locale::getRoot() : icu::Locale(key.second.c_str());
    std::unique_ptr<icu::BreakIterator> iterator(kind == BreakKind::Line
                                                     ? icu::BreakIterator::createLineInstance(where, status)
                                                     : icu::BreakIterator::createCharacterInstance(where, status));
    if (U_FAILURE(status)) {
        Debug::LogWarning(Str("Text break rules unavailable for \"", key.second, "\": ", u_errorName(status)));
        iterator.reset();
    }
    // Taken before the move empties iterator. The object itself stays where it is on the heap, so
    // the pointer remains valid as the map grows.
    icu::BreakIterator* result = iterator.get();
    cache.emplace(std::move(key), std::move(iterator));
    return result;
}

}  // namespace engine
