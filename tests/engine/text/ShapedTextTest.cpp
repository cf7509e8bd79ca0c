// Wrapping measures candidate lines from glyphs shaped once (ShapedText) and shapes a
// text from words shaped before; both must give exactly what measuring each stretch on
// its own gives, or bubbles change size and lines wrap elsewhere.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// Font and Locale go to Font::Load; Name is there to label failures. Both table-driven tests below
// run over these rows.
struct Case {
    const char* Name;
    const char* Font;
    const char* Locale;
    const char* Text;
};

// Kerned capitals and punctuation, ligature candidates, runs of spaces, marks, CJK,
// Hangul words, a word longer than a line, line feeds, several faces in one line.
const Case kCases[] = {
    {"kerning", "Fonts/NotoSans-Bold", "", "AVATAR To WAVE, \"Type\" LAVA Tower. Yo! P.T. AV AV"},
    {"ligatures", "Fonts/NotoSans-Bold", "", "office affluent fjord fluffy waffle"},
    {"spaces", "Fonts/NotoSans-Bold", "", "two  spaces   three    four words then   "},
    {"line feeds", "Fonts/NotoSans-Bold", "", "Are you awake?\n\nThe bell rang again  \nthree times"},
    {"long word", "Fonts/NotoSans-Bold", "", "Supercalifragilisticexpialidocious is long"},
    {"digits", "Fonts/NotoSans-Bold", "", "Line 17771 the 1,234.56 gate 0042 at 11:59"},
    {"Thai", "Fonts/NotoSansThai-Bold", "th", "ภาษาไทยเป็นภาษาที่ไม่มีการเว้นวรรค ระหว่างคำในประโยค น้ำใจ"},
    {"Japanese", "Fonts/Boku2-Bold", "ja", "「ちょっと待って。」と彼女は言った。ベルがまた鳴っている。"},
    {"Korean", "Fonts/NotoSans-Bold", "ko", "한국어 메신저는 단어 사이에서만 줄을 바꿉니다"},
    {"mixed faces", "Fonts/NotoSans-Bold", "", "Hi ไทย 漢字 and 한국어 ★ mixed in one line"},
};

std::shared_ptr<const Font> FontOf(const Case& c) { return Font::Load(c.Font, c.Locale); }

// Offsets at which a code point begins, and the end.
std::vector<std::size_t> CodePointStarts(std::string_view text) {
    // For "aก", one byte and then three, the result is 0, 1, 4. An empty text gives just 0, its
    // end.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so a byte whose top two bits differ
        // from 10 begins a code point.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    starts.push_back(text.size());
    return starts;
}

// Shapes each run once, then compares the width of each stretch between two code point starts with
// the width of the same text shaped alone. Wrapping depends on this equality, because it measures
// candidates from the shared glyphs.
TEST(ShapedTextTest, EveryStretchMeasuresAsTheStretchShapedOnItsOwn) {
    for (const Case& c : kCases) {
        auto font = FontOf(c);
        ASSERT_TRUE(font) << c.Font;
        for (int size : {24, 40}) {
            TextSettings settings;
            settings.TextFont = font;
            settings.FontSize = static_cast<float>(size);
            // A width of 0 leaves the lines unwrapped, so the runs are as long as the text, its
            // faces and its scripts allow.
            for (const TextLine& line : LayOutText(c.Text, settings, 0).Lines) {
                for (const TextRun& run : line.Runs) {
                    FontFace& face = *font->Faces()[run.Face];
                    auto shaped = face.Shape(run.Text, size, run.Script);
                    ASSERT_TRUE(shaped);
                    const std::vector<std::size_t> starts = CodePointStarts(run.Text);
                    ASSERT_TRUE(shaped->Width(0, run.Text.size())) << c.Name << ": a whole run is always measured";
                    for (std::size_t b : starts) {
                        // A meter from b gives every longer stretch as Width does.
                        ShapedText::Meter meter(*shaped, b);
                        for (std::size_t e : starts) {
                            // The starts rise, so the meter is asked for ever longer stretches
                            // from b, beginning with the empty one.
                            if (e < b) continue;
                            // This comes before the check for a missing width, so where Width
                            // gives no value the meter has to give none either.
                            EXPECT_EQ(meter.WidthTo(e), shaped->Width(b, e)) << c.Name << " at " << size << ": " << b << " to " << e;
                            if (e == b) continue;
                            std::optional<float> width = shaped->Width(b, e);
                            // Having no width is an allowed answer for part of a run, though not
                            // for a whole one. Such a stretch has nothing to compare with the
                            // piece shaped alone.
                            if (!width) continue;
                            const std::string piece = run.Text.substr(b, e - b);
                            // The floats are compared exactly, since even a tiny difference could
                            // move a line break when a candidate lands right on the limit.
                            EXPECT_EQ(*width, face.Measure(piece, size, run.Script))
                                << c.Name << " at " << size << ": \"" << piece << "\" of \"" << run.Text << "\"";
                        }
                    }
                }
            }
        }
    }
}

// Each line as a whole, its runs measured on their own: the width the old layout gave.
float WholeWidth(std::string_view piece, const TextSettings& settings) {
    // Lays the piece out unwrapped and adds up its runs from left to right. An empty piece has no
    // runs and measures 0, so it fits a width of 0 or more.
    float width = 0;
    for (const TextLine& line : LayOutText(piece, settings, 0).Lines) {
        for (const TextRun& run : line.Runs) {
            width += settings.TextFont->Faces()[run.Face]->Measure(run.Text, static_cast<int>(settings.FontSize), run.Script);
        }
    }
    return width;
}

// The lines of one hard line by the wrapping rule, measuring each candidate whole: the
// longest run of pieces up to a break opportunity that fits; a piece too wide on its
// own is cut between characters.
std::vector<std::string> Reference(std::string_view hard, const TextSettings& settings, float width) {
    std::vector<std::string> lines;
    // An empty hard line still gives one empty line, which keeps the blank line between two line
    // feeds in a row.
    if (hard.empty()) return {""};
    // The 0.01 matches the allowance in the line width checks of these tests. Without it, rounding
    // could break a text at its own measured width.
    const float limit = width + 0.01f;
    auto trimmed = [&](std::size_t from, std::size_t to) {
        std::string_view piece = hard.substr(from, to - from);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        return piece;
    };
    // Measures after trimming, so spaces at the end of a candidate never push it over the limit:
    // "word   " fits wherever "word" does.
    auto fits = [&](std::size_t from, std::size_t to) { return WholeWidth(trimmed(from, to), settings) <= limit; };
    // Both are byte offsets into hard. The text from current to fitted is known to fit and is not
    // yet emitted; when they are equal, nothing is pending.
    std::size_t current = 0, fitted = 0;
    for (std::size_t next : LineBreakOpportunities(hard, settings.TextFont->Locale())) {
        if (fits(current, next)) {
            fitted = next;
            continue;
        }
        // The pending text becomes a line, and the piece that did not fit is tried again below at
        // the start of a fresh line.
        if (fitted > current) {
            lines.emplace_back(trimmed(current, fitted));
            current = fitted;
        }
        // Runs while the piece is too wide even on a line of its own. Each pass moves current
        // forward by at least one code point, so the loop ends even when a single character is
        // wider than the limit.
        while (!fits(current, next)) {
            // At least one code point, else as many characters as fit.
            std::size_t cut = CodePointStarts(hard.substr(current))[1] + current;
            for (std::size_t boundary : CharacterBoundaries(hard.substr(current, next - current))) {
                if (boundary == 0) continue;
                // Boundaries are offsets from current in rising order, so the first that does not
                // fit ends the search and cut keeps the last that did.
                if (!fits(current, current + boundary)) break;
                cut = std::max(cut, current + boundary);
            }
            lines.emplace_back(trimmed(current, cut));
            current = cut;
        }
        // What is left of the piece fits, and it stays pending so that later pieces can still join
        // it on the same line.
        fitted = next;
    }
    // Emits the tail. A hard line of nothing but spaces also comes through here, as one empty
    // string after trimming.
    if (fitted > current || lines.empty()) lines.emplace_back(trimmed(current, fitted));
    return lines;
}

// Compares the layout with Reference at several widths, from a narrow column up to the full text,
// by the text of each line and by the widths of runs and lines.
TEST(ShapedTextTest, LinesWrapAsMeasuringEachCandidateLineWhole) {
    for (const Case& c : kCases) {
        TextSettings settings;
        settings.TextFont = FontOf(c);
        settings.FontSize = 40;
        settings.RichText = false;
        const float full = LayOutText(c.Text, settings, 0).Width;
        for (float share : {0.12f, 0.25f, 0.4f, 0.55f, 0.8f, 1.0f}) {
            // At the full share the width is rounded up, so 512.3 would become 513 and no hard
            // line needs a soft break.
            const float width = share == 1.0f ? std::ceil(full) : full * share;
            std::vector<std::string> expected;
            std::string_view rest = c.Text;
            // Reference handles one hard line at a time, so the text is split at its line feeds
            // here. A feed at the very end would leave an empty rest, which still adds its own
            // empty line.
            while (true) {
                const std::size_t feed = rest.find('\n');
                for (std::string& line : Reference(rest.substr(0, feed), settings, width)) expected.push_back(line);
                if (feed == std::string_view::npos) break;
                rest.remove_prefix(feed + 1);
            }
            const TextLayout layout = LayOutText(c.Text, settings, width);
            std::vector<std::string> got;
            for (const TextLine& line : layout.Lines) {
                std::string text;
                float sum = 0;
                for (const TextRun& run : line.Runs) {
                    text += run.Text;
                    EXPECT_EQ(run.Width, settings.TextFont->Faces()[run.Face]->Measure(run.Text, 40, run.Script))
                        << c.Name << ": run \"" << run.Text << "\"";
                    sum += run.Width;
                }
                // Exact equality holds only if the layout adds its run widths in this same order
                // from left to right, as float sums depend on the order.
                EXPECT_EQ(line.Width, sum) << c.Name;
                got.push_back(text);
            }
            EXPECT_EQ(got, expected) << c.Name << " at " << share << " of its width";
        }
    }
}

// A colour change ends a run, so the A of "AVA" and the T after it must not be kerned together.
// Each run has to measure as it does alone, and each must begin exactly where the one before it
// ends.
TEST(ShapedTextTest, ColourSpansAreMeasuredAsRunsOfTheirOwn) {
    TextSettings settings;
    settings.TextFont = Font::Load("Fonts/NotoSans-Bold");
    settings.FontSize = 40;
    const char* text = "The <color=red>bell</color> rang <color=#3366ff>AVA</color>TAR again over the harbour tonight";
    const float full = LayOutText(text, settings, 0).Width;
    for (float share : {0.3f, 0.5f, 1.0f}) {
        for (const TextLine& line : LayOutText(text, settings, full * share).Lines) {
            EXPECT_LE(line.Width, full * share + 0.01f);
            float x = 0;
            for (const TextRun& run : line.Runs) {
                EXPECT_EQ(run.X, x);
                EXPECT_EQ(run.Width, settings.TextFont->Faces()[run.Face]->Measure(run.Text, 40, run.Script)) << run.Text;
                x += run.Width;
            }
        }
    }
}

}  // namespace
}  // namespace engine
