/*
 * Checks FormatNumber against a table of integers and locale tags that covers the separators, a
 * negative value, a number too short to group and an empty tag.
 */
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(NumberFormatTest, NumbersTakeTheGroupingOfTheirLocale) {
    struct Case {
        const char* Locale;
        std::int64_t Value;
        const char* Expected;
    };
    // The French and Russian rows differ in their no-break space, U+202F against U+00A0, which
    // look alike in a failure message.
    const Case cases[] = {
        {"en", 1234567, "1,234,567"},
        {"de", 1234567, "1.234.567"},
        {"pt-BR", 1234567, "1.234.567"},
        {"id", 1234567, "1.234.567"},
        {"fr", 1234567, "1\u202f234\u202f567"},
        {"ru", 1234567, "1\u00a0234\u00a0567"},
        {"ja", 1234567, "1,234,567"},
        {"th", 1234567, "1,234,567"},
        {"de", 12, "12"},
        {"ru", -4500, "-4\u00a0500"},
        {"", 1000, "1,000"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.Value, c.Locale), c.Expected) << c.Locale;
}

}  // namespace
}  // namespace engine
