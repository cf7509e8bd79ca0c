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

// The text with a bar at each break opportunity inside it (the end is left out).
std::string Marked(const std::string& text, const std::string& locale) {
    std::string marked;
    std::size_t from = 0;
    for (std::size_t at : LineBreakOpportunities(text, locale)) {
        marked += text.substr(from, at - from);
        if (at < text.size()) marked += "|";
        from = at;
    }
    return marked;
}

// A story's names and terms, which no dictionary knows: a line never breaks inside one,
// and in Thai a name is a word of its own, so the words beside it break where they should.
TEST(LineBreakerTest, KeptWordsAreNeverBrokenAndNamesStandAsWords) {
    SetKeptWords("th", {{"มิเรล", "ซัฟฟา", "ควิลล์"}, {"ปกติ", "คลาวด์"}});
    SetKeptWords("en", {{"Harrow Night Watch", "Tobin"}, {"the signal tower"}});
    const struct {
        const char* Locale;
        const char* Text;
        const char* Expected;
    } cases[] = {
        // The dictionary alone gives ขอ|งมิเรล and มิ|เรล.
        {"th", "เสียงของมิเรล", "เสียง|ของ|มิเรล"},
        {"th-TH", "มิเรลไว้ใจคุณ", "มิเรล|ไว้ใจ|คุณ"},
        {"th", "ซัฟฟาลองใหม่", "ซัฟฟา|ลอง|ใหม่"},
        {"th", "ควิลล์: นั่นไม่ใช่มิเรล", "ควิลล์: |นั่น|ไม่ใช่|มิเรล"},
        // Kept words lose the breaks inside them, and no more.
        {"th", "ปกติสุดๆ", "ปกติ|สุดๆ"},
        {"th", "บันทึกลงคลาวด์แล้ว", "บันทึก|ลง|คลาวด์|แล้ว"},
        // A name of several words, whatever its case; a term; the rest as the rules say.
        {"en", "Quill added you to the chat Harrow Night Watch.", "Quill |added |you |to |the |chat |Harrow Night Watch."},
        {"en", "ask tobin about the signal tower now", "ask |tobin |about |the signal tower |now"},
        // Other languages keep their own rules.
        {"fr", "Harrow Night Watch", "Harrow |Night |Watch"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Marked(c.Text, c.Locale), c.Expected) << c.Locale;
    }
    SetKeptWords("th", {});
    SetKeptWords("en", {});
    EXPECT_EQ(Marked("Harrow Night Watch", "en"), "Harrow |Night |Watch");
}

}  // namespace
}  // namespace engine
