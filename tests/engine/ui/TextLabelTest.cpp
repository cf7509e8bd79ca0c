#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/testing/UiHarness.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeImage;
using testing::MakeLabel;

// Pixels inside a screen rectangle (Y up) that differ from the background.
int InkInside(const FrameBuffer& frame, const Rect& area, std::uint32_t background) {
    int ink = 0;
    int y0 = static_cast<int>(frame.Height() - area.YMax()), y1 = static_cast<int>(frame.Height() - area.Y);
    for (int y = std::max(0, y0); y < std::min(frame.Height(), y1); ++y) {
        for (int x = std::max(0, static_cast<int>(area.X)); x < std::min(frame.Width(), static_cast<int>(area.XMax())); ++x) {
            if (frame.PixelAt(x, y) != background) ++ink;
        }
    }
    return ink;
}

TEST(TextLabelTest, PreferredSizesComeFromTheDrawnLayout) {
    UiHarness ui(540, 980);
    GameObject& canvas = MakeCanvas(ui.GetEngine());
    Text& label = MakeLabel(ui.GetEngine(), "Label", canvas, {0, 0}, {400, 100},
                            "A message long enough to need more than one line at this width");
    float unwrapped = label.PreferredWidth();
    EXPECT_GT(unwrapped, 400);
    float height = label.PreferredHeight();
    EXPECT_FLOAT_EQ(height, label.Layout().Height);
    EXPECT_GE(height, 2 * label.Layout().LineHeight);
    // Set to its preferred width, a label holds its text on one line.
    RectTransform::Of(label.GetGameObject())->SetSize({std::ceil(unwrapped), 100});
    EXPECT_FLOAT_EQ(label.PreferredHeight(), label.Layout().LineHeight);
    label.SetText("");
    EXPECT_EQ(label.PreferredHeight(), 0);

    // The preferred width is the text's unwrapped width at whatever width the label
    // has (read from the layout at that width), as a label that never wraps gives it.
    label.SetText("Short\nA much longer second line that wraps at most of these widths\nend");
    label.HorizontalWrap = TextWrap::Overflow;
    const float whole = label.PreferredWidth();
    label.HorizontalWrap = TextWrap::Wrap;
    for (float width : {2000.0f, 400.0f, 150.0f, 1.0f, 0.0f}) {
        RectTransform::Of(label.GetGameObject())->SetSize({width, 100});
        EXPECT_EQ(label.PreferredWidth(), whole) << "at " << width;
    }
}

// A label with best fit shrinks a text that does not fit on one line, down to its
// minimum size, and only then wraps.
TEST(TextLabelTest, BestFitShrinksToOneLineThenWrapsAtTheMinimumSize) {
    UiHarness ui(540, 980);
    GameObject& canvas = MakeCanvas(ui.GetEngine());
    Text& label = MakeLabel(ui.GetEngine(), "Label", canvas, {0, 0}, {400, 70}, "Speichern");
    label.SetFontSize(40);
    label.SetMinFontSize(20);
    label.SetBestFit(true);
    struct Case {
        const char* Text;
        bool Shrinks;
        bool Wraps;
    };
    const Case cases[] = {
        {"Speichern", false, false},
        {"Spielstand in der Cloud speichern", true, false},
        {"Den Spielstand aus der Cloud laden und den Fortschritt auf diesem Gerät ersetzen", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        label.SetText(c.Text);
        const float size = label.DrawnFontSize();
        EXPECT_EQ(size < 40, c.Shrinks);
        EXPECT_GE(size, 20);
        EXPECT_EQ(size == 20, c.Wraps);
        EXPECT_EQ(label.Layout().Lines.size() > 1, c.Wraps);
        if (!c.Wraps) {
            EXPECT_LE(label.Layout().Width, 400.01f);
        }
        // The largest size that fits: one size more would not.
        if (c.Shrinks && !c.Wraps) {
            label.SetBestFit(false);
            label.SetFontSize(size + 1);
            EXPECT_GT(label.PreferredWidth(), 400);
            label.SetFontSize(40);
            label.SetBestFit(true);
        }
    }
    // Without best fit the size stays and the text wraps.
    label.SetBestFit(false);
    EXPECT_EQ(label.DrawnFontSize(), 40);
    EXPECT_GT(label.Layout().Lines.size(), 1u);
}

TEST(TextLabelTest, EveryScriptDrawsInk) {
    UiHarness ui(540, 980);
    Engine& engine = ui.GetEngine();
    GameObject& canvas = MakeCanvas(engine);
    MakeImage(engine, "Background", canvas, {0, 0}, {1080, 1960}, {1, 1, 1, 1});
    struct Line {
        const char* Text;
        const char* Font;
    };
    const Line lines[] = {
        {"Latin: The quick brown fox", "Fonts/NotoSans-Bold"},
        {"Кириллица: съешь же ещё", "Fonts/NotoSans-Bold"},
        {"ไทย: ภาษาไทยสวัสดีครับ", "Fonts/NotoSansThai-Bold"},
        {"日本語：こんにちは世界", "Fonts/Boku2-Bold"},
        {"中文：你好，世界", "Fonts/NotoSans-Bold"},
        {"한국어: 안녕하세요 세계", "Fonts/NotoSans-Bold"},
        {"Mixed <color=red>red</color> <color=#008000>green</color> ไทย 漢字", "Fonts/NotoSans-Bold"},
    };
    std::vector<Text*> labels;
    float y = 700;
    for (const Line& line : lines) {
        Text& label = MakeLabel(engine, line.Text, canvas, {0, y}, {1000, 120}, line.Text, line.Font, 56);
        label.SetColor({0.1f, 0.1f, 0.2f, 1});
        labels.push_back(&label);
        y -= 160;
    }
    const FrameBuffer& frame = ui.Backend().Render();
    for (Text* label : labels) {
        Rect area = RectTransform::Of(label->GetGameObject())->WorldRect();
        EXPECT_GT(InkInside(frame, area, 0xffffffffu), 200) << label->GetText();
    }
    if (const char* folder = std::getenv("QUORVEL_SCREENSHOT_DIR")) {
        EXPECT_TRUE(ui.Screenshot((std::filesystem::path(folder) / "scripts.png").string()));
    }
}

// The widths of the blank gaps between inked stretches of the columns of a screen
// rectangle (Y up), left to right: the spaces between words, as drawn.
std::vector<int> BlankGaps(const FrameBuffer& frame, const Rect& area, std::uint32_t background) {
    std::vector<bool> inked;
    const int y0 = std::max(0, static_cast<int>(frame.Height() - area.YMax()));
    const int y1 = std::min(frame.Height(), static_cast<int>(frame.Height() - area.Y));
    for (int x = std::max(0, static_cast<int>(area.X)); x < std::min(frame.Width(), static_cast<int>(area.XMax())); ++x) {
        bool ink = false;
        for (int y = y0; y < y1 && !ink; ++y) ink = frame.PixelAt(x, y) != background;
        inked.push_back(ink);
    }
    std::vector<int> gaps;
    int run = 0;
    bool started = false;
    for (bool ink : inked) {
        if (ink) {
            if (started && run > 0) gaps.push_back(run);
            started = true;
            run = 0;
        } else if (started) {
            ++run;
        }
    }
    return gaps;
}

// A coloured stretch of a line is drawn where the same words stand uncoloured: the
// spaces on either side of it keep their width at every window size, neither lost
// ("chatHarrow") nor doubled.
TEST(TextLabelTest, AColouredStretchKeepsTheSpacesBesideItAtEveryScale) {
    const std::pair<int, int> windows[] = {{370, 672}, {435, 790},  {468, 1014}, {540, 980},  {600, 1000},
                                           {700, 1070}, {1080, 1960}, {1800, 900}, {1960, 1080}, {320, 1040},
                                           {411, 891},  {1280, 720}};
    const std::string plain = "added you to the chat Harrow Night Watch.";
    const std::string coloured = "added you to the chat <color=#ffcc33>Harrow Night Watch</color>.";
    for (const auto& [width, height] : windows) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        std::vector<int> gaps[2];
        for (int pass = 0; pass < 2; ++pass) {
            UiHarness ui(width, height);
            GameObject& canvas = MakeCanvas(ui.GetEngine());
            Text& label = MakeLabel(ui.GetEngine(), "Line", canvas, {0, 0}, {1000, 80}, pass == 0 ? plain : coloured);
            label.HorizontalWrap = TextWrap::Overflow;
            ui.Step();
            const FrameBuffer& frame = ui.Backend().Render();
            const Rect area = RectTransform::Of(label.GetGameObject())->WorldRect();
            gaps[pass] = BlankGaps(frame, area, frame.PixelAt(0, 0));
        }
        // Word gaps are far wider than the gaps between letters of a word; compare those.
        auto wide = [](const std::vector<int>& all) {
            const int widest = all.empty() ? 0 : *std::max_element(all.begin(), all.end());
            std::vector<int> words;
            for (int gap : all) {
                if (gap * 2 > widest) words.push_back(gap);
            }
            return words;
        };
        const std::vector<int> expected = wide(gaps[0]), drawn = wide(gaps[1]);
        EXPECT_EQ(drawn.size(), expected.size()) << "a space was lost or added beside the coloured words";
        if (drawn.size() != expected.size()) continue;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i], expected[i], 1) << "space " << i;
        }
    }
}

}  // namespace
}  // namespace engine
