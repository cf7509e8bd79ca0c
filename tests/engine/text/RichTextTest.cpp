/*
 * Pins down how colours are read and how colour tags leave a text. ParseColor is tested on its own
 * first; then ParseRichText must turn matched tags into plain text plus spans of offsets into that
 * plain text. Tags it cannot pair or does not recognise have to stay in the text as typed.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};

TEST(RichTextTest, ColourNamesAndHexFormsParse) {
    struct Case {
        const char* Text;
        Color Expected;
    };
    // Channels are n / 255 as floats and are compared exactly. Eight hex digits end in alpha, so
    // 80 gives 128 / 255. Letter case and surrounding quotes make no difference.
    const Case cases[] = {
        {"red", kRed},
        {"green", {0, 128 / 255.f, 0, 1}},
        {"orange", {1, 165 / 255.f, 0, 1}},
        {"grey", {128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
        {"lime", {0, 1, 0, 1}},
        {"White", {1, 1, 1, 1}},
        {"#ff0000", kRed},
        {"#00000080", {0, 0, 0, 128 / 255.f}},
        {"\"#0000ff\"", {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        auto color = ParseColor(c.Text);
        ASSERT_TRUE(color.has_value()) << c.Text;
        EXPECT_EQ(*color, c.Expected) << c.Text;
    }
    for (const char* bad : {"", "reddish", "#12345", "#gg0000", "#1234567890"}) EXPECT_FALSE(ParseColor(bad)) << bad;
}

TEST(RichTextTest, TagsBecomeSpansOverThePlainText) {
    RichText rich = ParseRichText("Hi <color=red>you</color> and <color=#0000ff>me <color=lime>too</color></color>!");
    EXPECT_EQ(rich.Plain, "Hi you and me too!");
    ASSERT_EQ(rich.Spans.size(), 3u);
    // Offsets count in Plain, with End exclusive: "you" is 3 to 6, "me too" 11 to 17 and "too" 14
    // to 17.
    EXPECT_EQ(rich.Plain.substr(rich.Spans[0].Begin, rich.Spans[0].End - rich.Spans[0].Begin), "you");
    EXPECT_EQ(rich.Spans[0].Value, kRed);
    // The outer span first, the inner one after it, so the inner colour wins where both apply.
    EXPECT_EQ(rich.Plain.substr(rich.Spans[1].Begin, rich.Spans[1].End - rich.Spans[1].Begin), "me too");
    EXPECT_EQ(rich.Plain.substr(rich.Spans[2].Begin, rich.Spans[2].End - rich.Spans[2].Begin), "too");
}

TEST(RichTextTest, UnpairedOrUnknownTagsStayText) {
    struct Case {
        const char* Text;
        const char* Plain;
        std::size_t Spans;
    };
    // In the fifth row the first closing tag pairs with the opening one, so the second is left
    // over and stays as text.
    const Case cases[] = {
        {"<color=red>never closed", "<color=red>never closed", 0},
        {"closed </color> alone", "closed </color> alone", 0},
        {"<color=mauve>x</color>", "<color=mauve>x</color>", 0},
        {"<b>bold</b> is not ours", "<b>bold</b> is not ours", 0},
        {"<color=red>a</color></color>", "a</color>", 1},
        {"a < b > c", "a < b > c", 0},
    };
    for (const Case& c : cases) {
        RichText rich = ParseRichText(c.Text);
        EXPECT_EQ(rich.Plain, c.Plain) << c.Text;
        EXPECT_EQ(rich.Spans.size(), c.Spans) << c.Text;
    }
}

}  // namespace
}  // namespace engine
