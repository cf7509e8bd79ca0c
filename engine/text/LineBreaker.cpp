#include "engine/text/LineBreaker.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>

#include "engine/core/Debug.h"

namespace engine {
namespace {

enum class Kind { Line, Character };

std::vector<std::size_t> Boundaries(std::string_view utf8, Kind kind) {
    std::vector<std::size_t> result;
    if (utf8.empty()) return result;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(
        kind == Kind::Line ? icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status)
                           : icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    UText* text = utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status);
    if (U_FAILURE(status) || !iterator) {
        Debug::LogWarning(Str("Text break rules unavailable: ", u_errorName(status)));
        if (text) utext_close(text);
        result.push_back(utf8.size());
        return result;
    }
    iterator->setText(text, status);
    int32_t at = iterator->first();
    if (kind == Kind::Character) result.push_back(0);
    for (at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) {
        result.push_back(static_cast<std::size_t>(at));
    }
    utext_close(text);
    if (result.empty() || result.back() != utf8.size()) result.push_back(utf8.size());
    return result;
}

}  // namespace

std::vector<std::size_t> LineBreakOpportunities(std::string_view utf8) { return Boundaries(utf8, Kind::Line); }

std::vector<std::size_t> CharacterBoundaries(std::string_view utf8) { return Boundaries(utf8, Kind::Character); }

}  // namespace engine
