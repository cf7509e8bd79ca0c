// Plain Latin sentences take a short way to their line break opportunities; it must
// give exactly what ICU's rules give, in every locale, or lines wrap elsewhere.

#include "engine/text/LineBreaker.h"

#include <gtest/gtest.h>
#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// The opportunities by ICU's line rules for a locale.
std::vector<std::size_t> ByRules(const std::string& text, const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(icu::BreakIterator::createLineInstance(locale, status));
    EXPECT_TRUE(U_SUCCESS(status));
    UText utext = UTEXT_INITIALIZER;
    utext_openUTF8(&utext, text.data(), static_cast<int64_t>(text.size()), &status);
    iterator->setText(&utext, status);
    std::vector<std::size_t> breaks;
    iterator->first();
    for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) {
        breaks.push_back(static_cast<std::size_t>(at));
    }
    iterator.reset();
    utext_close(&utext);
    return breaks;
}

TEST(LineBreakerTest, PlainSentencesBreakAsTheRulesSay) {
    // Every text up to five characters of letters, digits, spaces, marks and apostrophes
    // (the short way's alphabet and its neighbours), and sentences of a chat.
    const std::string alphabet = "a1 .!',-";
    std::vector<std::string> texts = {
        "Line 17771 the bell rang again over the harbour tonight.",
        "Are you awake?",
        "I don't know, it's late!",
        "Wait... what?!",
        "Then we go tonight; bring the lantern: nothing that rattles.",
        "two  spaces   three    four words then   ",
        "OK",
        "a.b c,d e!f g?h",
        "It's 11:59, the gate is at 0042.",
        "rock'n'roll isn't 'quoted'",
        "  leading spaces",
        "(brackets) and \"quotes\" and well-known and 3-4 and 50% and $5",
    };
    std::vector<std::string> level = {""};
    for (int length = 1; length <= 5; ++length) {
        std::vector<std::string> longer;
        for (const std::string& text : level) {
            for (char c : alphabet) longer.push_back(text + c);
        }
        texts.insert(texts.end(), longer.begin(), longer.end());
        level = std::move(longer);
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale japanese("ja");
    japanese.setKeywordValue("lb", "strict", status);
    const struct {
        const char* Tag;
        icu::Locale Rules;
    } locales[] = {{"", icu::Locale::getRoot()}, {"ja", japanese}, {"zh-Hant", icu::Locale("zh_Hant")}, {"th", icu::Locale("th")}};
    for (const auto& locale : locales) {
        for (const std::string& text : texts) {
            EXPECT_EQ(LineBreakOpportunities(text, locale.Tag), ByRules(text, locale.Rules))
                << "\"" << text << "\" in \"" << locale.Tag << "\"";
        }
    }
    EXPECT_TRUE(LineBreakOpportunities("").empty());
}

}  // namespace
}  // namespace engine
