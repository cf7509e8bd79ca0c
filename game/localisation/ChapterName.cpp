/*
 * Builds chapter labels and titles from the current language's text table, so the order and
 * punctuation come from the translation.
 */
#include "game/localisation/ChapterName.h"

#include "game/localisation/LanguageManager.h"
#include "game/localisation/LocalNumber.h"

namespace quorvel {
namespace {

std::string Content(std::int32_t id) {
    // With no lookup yet, id 3 reads "#3", the same placeholder a lookup gives for an id it lacks.
    return LanguageManager::Instance ? LanguageManager::Instance->GetContent(id) : "#" + std::to_string(id);
}

}  // namespace

std::string ChapterLabel(std::int32_t day) {
    return day == 0 ? Content(kPrologueLabelText) : WithLocalNumber(Content(kChapterLabelText), day);
}

std::string ChapterTitle(std::int32_t day, std::string_view name) {
    const std::string format = Content(kChapterTitleText);
    const std::string label = ChapterLabel(day);
    // One pass over the format, so that braces inside the name stay as written.
    std::string title;
    for (std::size_t at = 0; at < format.size();) {
        if (format.compare(at, 3, "{0}") == 0) {
            title += label;
            at += 3;
        } else if (format.compare(at, 3, "{1}") == 0) {
            title += name;
            at += 3;
        } else {
            // Anything else, including an unknown brace form or the bytes of a UTF-8 character, is
            // copied unchanged.
            title += format[at++];
        }
    }
    return title;
}

}  // namespace quorvel
