// A label asks for its text unwrapped and wrapped, in either order, and the cache gives
// one layout for both where the text needs no break at the width; a wrapped layout
// also gives the unwrapped width. What it gives must be exactly what LayOutText makes
// for that request, or bubbles change size.

#include "engine/text/TextLayoutCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/text/TextLayout.h"

namespace engine {
namespace {

void ExpectSame(const TextLayout& got, const TextLayout& made, const std::string& what) {
    ASSERT_EQ(got.Lines.size(), made.Lines.size()) << what;
    for (std::size_t l = 0; l < made.Lines.size(); ++l) {
        const TextLine& a = got.Lines[l];
        const TextLine& b = made.Lines[l];
        EXPECT_EQ(a.Width, b.Width) << what << ", line " << l;
        EXPECT_EQ(a.Top, b.Top) << what << ", line " << l;
        ASSERT_EQ(a.Runs.size(), b.Runs.size()) << what << ", line " << l;
        for (std::size_t r = 0; r < b.Runs.size(); ++r) {
            const TextRun& x = a.Runs[r];
            const TextRun& y = b.Runs[r];
            EXPECT_TRUE(x.Text == y.Text && x.Face == y.Face && x.Script == y.Script && x.RunColor == y.RunColor &&
                        x.X == y.X && x.Width == y.Width)
                << what << ", line " << l << ", run " << r << ": \"" << x.Text << "\" / \"" << y.Text << "\"";
        }
    }
    EXPECT_EQ(got.Width, made.Width) << what;
    EXPECT_EQ(got.UnwrappedWidth, made.UnwrappedWidth) << what;
    EXPECT_EQ(got.Height, made.Height) << what;
    EXPECT_EQ(got.LineHeight, made.LineHeight) << what;
    EXPECT_EQ(got.Ascent, made.Ascent) << what;
    EXPECT_EQ(got.SoftBreaks, made.SoftBreaks) << what;
    EXPECT_EQ(got.WholeLinesWidest, made.WholeLinesWidest) << what;
}

TEST(TextLayoutCacheTest, WrappedAndUnwrappedInEitherOrderAreWhatLayingOutGives) {
    struct Case {
        const char* Name;
        const char* Font;
        const char* Text;
        bool Markup;
    };
    const Case cases[] = {
        {"short", "Fonts/NotoSans-Bold", "Are you awake?", true},
        {"sentence", "Fonts/NotoSans-Bold",
         "The bell in the tower rang again last night, three times, and nobody admits it.", true},
        {"hard breaks", "Fonts/NotoSans-Bold", "Line one\nThe second line is longer\n\nafter an empty line", true},
        {"spaces", "Fonts/NotoSans-Bold", "two  spaces   between then trailing   ", true},
        {"markup", "Fonts/NotoSans-Bold", "a <color=red>red</color> word and <color=#3366ff>AVA</color>TAR", true},
        {"markup as typed", "Fonts/NotoSans-Bold", "a <color=red>red</color> word", false},
        {"fallback faces", "Fonts/NotoSans-Bold", "Hi ไทย 漢字 and 한국어 mixed in one line", true},
        {"marks", "Fonts/NotoSansThai-Bold", "ภาษาไทยเป็นภาษาที่ไม่มีการเว้นวรรค น้ำใจ", true},
        {"long word", "Fonts/NotoSans-Bold", "Supercalifragilisticexpialidocious", true},
        {"empty", "Fonts/NotoSans-Bold", "", true},
    };
    for (const Case& c : cases) {
        TextSettings settings;
        settings.TextFont = Font::Load(c.Font);
        ASSERT_TRUE(settings.TextFont) << c.Font;
        settings.FontSize = 40;
        settings.RichText = c.Markup;
        const TextLayout unwrapped = LayOutText(c.Text, settings, 0);
        // Wider than the text, its own width rounded up and exactly, just too narrow, half.
        const float widths[] = {unwrapped.Width + 500, std::ceil(unwrapped.Width), unwrapped.Width,
                                unwrapped.Width - 0.02f, unwrapped.Width / 2};
        for (float width : widths) {
            if (!(width > 0)) continue;
            const TextLayout wrapped = LayOutText(c.Text, settings, width);
            // What a label's preferred width reads from the layout it draws.
            EXPECT_EQ(wrapped.UnwrappedWidth, unwrapped.Width) << c.Name << " at " << width;
            for (bool wrappedFirst : {false, true}) {
                const std::string what = std::string(c.Name) + " at " + std::to_string(width) +
                                         (wrappedFirst ? ", wrapped first" : ", unwrapped first");
                ClearTextLayoutCache();
                if (wrappedFirst) ExpectSame(*CachedLayOutText(c.Text, settings, width), wrapped, what + ", wrapped");
                ExpectSame(*CachedLayOutText(c.Text, settings, 0), unwrapped, what + ", unwrapped");
                ExpectSame(*CachedLayOutText(c.Text, settings, width), wrapped, what + ", wrapped");
                // Another width after both: from whichever layout holds it, or made anew.
                ExpectSame(*CachedLayOutText(c.Text, settings, width * 0.75f), LayOutText(c.Text, settings, width * 0.75f),
                           what + ", then at three quarters");
            }
        }
    }
    ClearTextLayoutCache();
}

}  // namespace
}  // namespace engine
