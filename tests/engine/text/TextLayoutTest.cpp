/*
 * Tests text layout from loading a font to the finished lines. Most tests lay a text out at width
 * 0 to learn its natural width, then again at a fraction of that and check the lines they get
 * back. The breaks are checked against LineBreakOpportunities, which answers differently by
 * locale. The remaining tests cover the choice of face, the splitting into runs, the colour tags
 * and a font that cannot be found.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/text/LineBreaker.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    // Loads the font without a locale, so wrapping follows the root rules unless a test replaces
    // TextFont. Markup keeps its default setting, under which colour tags are parsed.
    TextSettings Settings(const char* font = "Fonts/NotoSans-Bold", float size = 40) {
        TextSettings settings;
        settings.TextFont = Font::Load(font);
        settings.FontSize = size;
        return settings;
    }
    static std::string Joined(const TextLine& line) {
        std::string text;
        for (const TextRun& run : line.Runs) text += run.Text;
        return text;
    }
    // Adds nothing between lines, and spaces dropped at a break are missing from the result. A
    // comparison with a source text that has spaces must first remove them there too.
    static std::string AllText(const TextLayout& layout) {
        std::string text;
        for (const TextLine& line : layout.Lines) text += Joined(line);
        return text;
    }
};

TEST_F(TextLayoutTest, FontsLoadFromDescriptorsWithFallbackFaces) {
    auto font = Font::Load("Fonts/NotoSans-Bold");
    ASSERT_TRUE(font);
    EXPECT_GE(font->Faces().size(), 3u);
    EXPECT_EQ(font->FaceFor(U'A'), 0u);
    EXPECT_NE(font->FaceFor(U'ก'), 0u);  // Thai from a fallback face
    EXPECT_NE(font->FaceFor(U'漢'), 0u);  // Han from the CJK face
    // FaceFor returns an index into Faces(), so equal results mean that Han and Hangul come from
    // the same face.
    EXPECT_EQ(font->FaceFor(U'漢'), font->FaceFor(U'한'));
}

TEST_F(TextLayoutTest, UnwrappedWidthIsTheWidestLineAndHeightCountsLines) {
    TextSettings settings = Settings();
    TextLayout one = LayOutText("Hello", settings, 0);
    TextLayout two = LayOutText("Hello\nHello, world", settings, 0);
    ASSERT_EQ(one.Lines.size(), 1u);
    ASSERT_EQ(two.Lines.size(), 2u);
    EXPECT_GT(one.Width, 40);
    EXPECT_GT(two.Width, one.Width);
    EXPECT_FLOAT_EQ(two.Height, 2 * one.Height);
    EXPECT_FLOAT_EQ(one.Height, one.LineHeight);
    // An empty text has no height at all, not the height of one line.
    EXPECT_EQ(LayOutText("", settings, 0).Height, 0);
}

TEST_F(TextLayoutTest, WrapsLatinAtSpacesWithinTheWidth) {
    TextSettings settings = Settings();
    const char* text = "The quick brown fox jumps over the lazy dog";
    float full = LayOutText(text, settings, 0).Width;
    TextLayout wrapped = LayOutText(text, settings, full / 2.5f);
    // Two lines at 1 / 2.5 of the full width would hold about four fifths of the text, so a third
    // is needed.
    EXPECT_GE(wrapped.Lines.size(), 3u);
    for (const TextLine& line : wrapped.Lines) {
        EXPECT_LE(line.Width, full / 2.5f + 0.01f);
        std::string joined = Joined(line);
        EXPECT_NE(joined.front(), ' ');
        EXPECT_NE(joined.back(), ' ');
    }
    // Its own unwrapped width holds the text on one line again.
    EXPECT_EQ(LayOutText(text, settings, full).Lines.size(), 1u);
}

TEST_F(TextLayoutTest, WrapsThaiAtWordBoundariesAndCjkBetweenCharacters) {
    struct Case {
        const char* Name;
        const char* Font;
        const char* Text;
    };
    const Case cases[] = {
        {"Thai", "Fonts/NotoSansThai-Bold", "ภาษาไทยเป็นภาษาที่ไม่มีการเว้นวรรคระหว่างคำในประโยค"},
        {"Japanese", "Fonts/Boku2-Bold", "日本語の文章は単語の間に空白を置かずに書かれます。"},
        {"Chinese", "Fonts/NotoSans-Bold", "中文句子中的词语之间没有空格分隔。"},
        {"Korean", "Fonts/NotoSans-Bold", "한국어 문장은 단어 사이에 띄어쓰기를 합니다"},
    };
    // Neither the font nor the LineBreakOpportunities call below is given a locale. The two must
    // agree on that, or the breaks expected here would not be the ones the layout used.
    for (const Case& c : cases) {
        TextSettings settings = Settings(c.Font);
        float full = LayOutText(c.Text, settings, 0).Width;
        float width = full / 3;
        TextLayout wrapped = LayOutText(c.Text, settings, width);
        EXPECT_GE(wrapped.Lines.size(), 3u) << c.Name;
        // Every line fits, nothing is lost, and every line ends where a break is allowed.
        std::vector<std::size_t> breaks = LineBreakOpportunities(c.Text);
        // Byte offset into the source text. It moves past each line and then past the spaces
        // dropped at the break, because an opportunity lies after the spaces, where the next word
        // begins.
        std::size_t at = 0;
        for (std::size_t i = 0; i < wrapped.Lines.size(); ++i) {
            EXPECT_LE(wrapped.Lines[i].Width, width + 0.01f) << c.Name << " line " << i;
            at += Joined(wrapped.Lines[i]).size();
            while (at < std::string_view(c.Text).size() && c.Text[at] == ' ') ++at;
            EXPECT_NE(std::find(breaks.begin(), breaks.end(), at), breaks.end()) << c.Name << " line " << i;
        }
        std::string expected = c.Text;
        std::erase(expected, ' ');
        std::string got = AllText(wrapped);
        std::erase(got, ' ');
        EXPECT_EQ(got, expected) << c.Name;
    }
}

TEST_F(TextLayoutTest, KoreanBreaksBetweenWordsOnlyAndJapaneseKeepsItsClosingMarksOnTheLine) {
    // By the root rules a line may end after any Hangul syllable; Korean readers keep
    // words whole.
    const std::string korean = "한국어 문장은 띄어쓰기";
    // Each syllable takes three bytes, so three syllables and a space put the breaks at 10 and 20.
    // The end of the text counts as an opportunity too.
    EXPECT_EQ(LineBreakOpportunities(korean, "ko"), (std::vector<std::size_t>{10, 20, korean.size()}));
    EXPECT_GT(LineBreakOpportunities(korean).size(), 3u);
    EXPECT_TRUE(KeepsWordsWhole("ko"));
    EXPECT_FALSE(KeepsWordsWhole("ja"));

    TextSettings settings = Settings();
    // The locale reaches the layout through the font, so the font is loaded again with "ko" to get
    // the rule that keeps words whole.
    settings.TextFont = Font::Load("Fonts/NotoSans-Bold", "ko");
    const std::string sentence = "한국어 메신저는 단어 사이에서만 줄을 바꿉니다";
    const float full = LayOutText(sentence, settings, 0).Width;
    for (float share : {0.3f, 0.45f, 0.6f}) {
        TextLayout wrapped = LayOutText(sentence, settings, full * share);
        // With a single line the word checks below would pass without any break having been
        // tested.
        ASSERT_GE(wrapped.Lines.size(), 2u);
        for (const TextLine& line : wrapped.Lines) {
            std::string text = Joined(line);
            while (!text.empty() && text.front() == ' ') text.erase(0, 1);
            // Every line is whole words of the sentence.
            EXPECT_NE(sentence.find(text), std::string::npos) << text;
            const std::size_t at = sentence.find(text);
            // A line holds whole words when it has a space or an end of the sentence on both
            // sides. Finding it in the sentence is not enough, as part of a word would be found as
            // well.
            EXPECT_TRUE(at == 0 || sentence[at - 1] == ' ') << text;
            EXPECT_TRUE(at + text.size() == sentence.size() || sentence[at + text.size()] == ' ') << text;
        }
    }

    settings.TextFont = Font::Load("Fonts/Boku2-Bold", "ja");
    const std::string japanese = "「ちょっと待って。」と彼女は言った。ベルがまた鳴っている。";
    const float width = LayOutText(japanese, settings, 0).Width;
    // Several widths move the breaks to different places, which gives each closing mark a chance
    // to land at the start of a line.
    for (float share : {0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.5f}) {
        TextLayout wrapped = LayOutText(japanese, settings, width * share);
        // Starts from the second line, because the first begins where the text does and not at a
        // break.
        for (std::size_t i = 1; i < wrapped.Lines.size(); ++i) {
            const std::string text = Joined(wrapped.Lines[i]);
            for (const char* closing : {"。", "、", "」", "ょ", "っ"}) {
                // With a start position of 0, rfind can match only at the very beginning, so a
                // result of 0 means that the line begins with the mark.
                EXPECT_NE(text.rfind(closing, 0), 0u) << "line " << i << " begins with " << closing;
            }
        }
    }
}

TEST_F(TextLayoutTest, MixedScriptsSplitIntoRunsByFace) {
    TextLayout layout = LayOutText("Hi ไทย 漢字", Settings(), 0);
    ASSERT_EQ(layout.Lines.size(), 1u);
    const auto& runs = layout.Lines[0].Runs;
    // The number of runs is a lower bound, so the last run is reached through back() and not by a
    // fixed index.
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].Face, 0u);
    EXPECT_EQ(runs[0].Script, "Latn");
    EXPECT_EQ(runs[1].Script, "Thai");
    EXPECT_EQ(runs.back().Script, "Hani");
    // Runs follow one another without gaps.
    for (std::size_t i = 1; i < runs.size(); ++i) EXPECT_FLOAT_EQ(runs[i].X, runs[i - 1].X + runs[i - 1].Width);
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineBreaksBetweenCharacters) {
    TextSettings settings = Settings();
    // The word has no break opportunity inside it, so the layout has to cut it by width. The
    // joined lines must give back the same letters, with no hyphen added.
    TextLayout layout = LayOutText("Supercalifragilisticexpialidocious", settings, 150);
    EXPECT_GE(layout.Lines.size(), 3u);
    for (const TextLine& line : layout.Lines) EXPECT_LE(line.Width, 150.01f);
    EXPECT_EQ(AllText(layout), "Supercalifragilisticexpialidocious");
}

TEST_F(TextLayoutTest, ColourTagsColourRunsAndAMissingFontLaysOutNothing) {
    TextSettings settings = Settings();
    TextLayout layout = LayOutText("a <color=red>b</color> c", settings, 0);
    // All the letters share one face and script, so it is the colour alone that splits "a ", "b"
    // and " c" into three runs.
    ASSERT_EQ(layout.Lines[0].Runs.size(), 3u);
    EXPECT_EQ(layout.Lines[0].Runs[1].Text, "b");
    EXPECT_EQ(layout.Lines[0].Runs[1].RunColor, (Color{1, 0, 0, 1}));

    // The capture has to exist before the load, since loading is what logs the warning. Laying out
    // with the result must then give no lines.
    Debug::Capture capture;
    settings.TextFont = Font::Load("Fonts/NoSuchFont");
    EXPECT_TRUE(LayOutText("text", settings, 0).Lines.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Fonts/NoSuchFont"));
}

}  // namespace
}  // namespace engine
