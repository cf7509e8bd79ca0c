/*
 * Turns an integer into UTF-8 text through an ICU number formatter built anew on each call, with
 * std::to_string as the fallback when ICU fails.
 */
#include "engine/text/NumberFormat.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <memory>

namespace engine {

std::string FormatNumber(std::int64_t value, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale where = locale.empty() ? icu::Locale::getRoot()
                                             : icu::Locale::forLanguageTag(std::string(locale), status);
    std::unique_ptr<icu::NumberFormat> format;
    // A failure while reading the tag skips this step, and the check below then returns plain
    // digits.
    if (U_SUCCESS(status)) format.reset(icu::NumberFormat::createInstance(where, status));
    if (U_FAILURE(status) || !format) return std::to_string(value);
    icu::UnicodeString text;
    format->format(static_cast<int64_t>(value), text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

}  // namespace engine
