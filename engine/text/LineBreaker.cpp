#include "engine/text/LineBreaker.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include "engine/core/Debug.h"
#include "engine/text/BreakIteratorCache.h"

namespace engine {
namespace {

using Kind = BreakKind;

std::vector<std::size_t> Boundaries(std::string_view utf8, Kind kind) {
    std::vector<std::size_t> result;
    if (utf8.empty()) return result;
    UErrorCode status = U_ZERO_ERROR;
    icu::BreakIterator* iterator = CachedBreakIterator(kind);
    // The text is read in place; the iterator lets go of it before this returns.
    UText text = UTEXT_INITIALIZER;
    utext_openUTF8(&text, utf8.data(), static_cast<int64_t>(utf8.size()), &status);
    if (iterator && U_SUCCESS(status)) iterator->setText(&text, status);
    if (U_FAILURE(status) || !iterator) {
        if (iterator) Debug::LogWarning(Str("A text could not be broken: ", u_errorName(status)));
        utext_close(&text);
        result.push_back(utf8.size());
        return result;
    }
    int32_t at = iterator->first();
    if (kind == Kind::Character) result.push_back(0);
    for (at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) {
        result.push_back(static_cast<std::size_t>(at));
    }
    // Leave the iterator on an empty text, so it holds nothing of utf8 once it is gone.
    UText empty = UTEXT_INITIALIZER;
    UErrorCode reset = U_ZERO_ERROR;
    utext_openUTF8(&empty, "", 0, &reset);
    iterator->setText(&empty, reset);
    utext_close(&empty);
    utext_close(&text);
    if (result.empty() || result.back() != utf8.size()) result.push_back(utf8.size());
    return result;
}

}  // namespace

std::vector<std::size_t> LineBreakOpportunities(std::string_view utf8) { return Boundaries(utf8, Kind::Line); }

std::vector<std::size_t> CharacterBoundaries(std::string_view utf8) { return Boundaries(utf8, Kind::Character); }

}  // namespace engine
