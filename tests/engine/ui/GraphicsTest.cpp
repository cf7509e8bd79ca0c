/*
 * Checks what images, raw images and labels put into the draw list, without looking at pixels. A
 * test changes a graphic and then calls Commands, which renders and hands back the commands of one
 * kind to compare with rectangles or tints worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/Picture.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

// Graphics checked through the commands they add (frame pixels, Y down). The screen is
// 1080 × 1960, so layout units are pixels.
class GraphicsTest : public ::testing::Test {
protected:
    // Renders first, so the commands reflect the graphic's present state, and returns copies in
    // draw order that later renders do not touch.
    std::vector<DrawCommand> Commands(DrawKind kind) {
        ui.Backend().Render();
        std::vector<DrawCommand> found;
        for (const DrawCommand& c : ui.Backend().LastDrawList().Commands()) {
            if (c.Kind == kind) found.push_back(c);
        }
        return found;
    }
    static std::shared_ptr<Sprite> MakeSprite(int width, int height) {
        return Sprite::FromPicture(Picture::Filled(width, height, 255, 255, 255));
    }

    UiHarness ui{1080, 1960};
    Engine& engine = ui.GetEngine();
    GameObject& canvas = testing::MakeCanvas(engine);
};

TEST_F(GraphicsTest, ImagesStretchFitOrTakeTheirNativeSize) {
    Image& image = testing::MakeImage(engine, "Picture", canvas, {0, 0}, {400, 400}, {1, 1, 1, 1});
    image.SetSprite(MakeSprite(200, 100));
    // The screen centre is (540, 980), so a 400 × 400 image starts at 540 - 200 = 340 and 980 -
    // 200 = 780.
    EXPECT_EQ(Commands(DrawKind::Picture).at(0).Destination, (Rect{340, 780, 400, 400}));
    image.PreserveAspect = true;
    // The 200 × 100 sprite is twice as wide as high, so it fills the width of 400 and gets a
    // height of 200, centred: 980 - 100 = 880.
    EXPECT_EQ(Commands(DrawKind::Picture).at(0).Destination, (Rect{340, 880, 400, 200}));
    image.SetNativeSize();
    EXPECT_EQ(RectTransform::Of(image.GetGameObject())->Size(), (Vector2{200, 100}));
    image.SetSprite(nullptr);
    // Without a sprite the image is drawn as one plain rectangle.
    EXPECT_EQ(Commands(DrawKind::Solid).size(), 1u);
}

TEST_F(GraphicsTest, SlicedImagesKeepTheirBordersUnscaled) {
    Image& image = testing::MakeImage(engine, "Bubble", canvas, {0, 0}, {300, 100}, {1, 1, 1, 1});
    auto sprite = MakeSprite(64, 64);
    sprite->Border = {20, 20, 20, 20};
    image.SetSprite(sprite);
    image.Type = ImageType::Sliced;
    std::vector<DrawCommand> pieces = Commands(DrawKind::Picture);
    ASSERT_EQ(pieces.size(), 9u);
    // Corners stay 20 × 20 from 20 × 20 source pixels; the centre stretches.
    EXPECT_EQ(pieces[0].Destination.Width, 20);
    EXPECT_EQ(pieces[0].Source.Width, 20);
    // The pieces come row by row, so index 4 is the centre. The image starts at (390, 930); a
    // border of 20 on every side leaves 260 × 60 from (410, 950), and 64 - 40 = 24 source pixels
    // each way.
    EXPECT_EQ(pieces[4].Destination, (Rect{410, 950, 260, 60}));
    EXPECT_EQ(pieces[4].Source, (Rect{20, 20, 24, 24}));
}

TEST_F(GraphicsTest, RawImagesDrawTheirUvRectangle) {
    RawImage& raw = testing::MakeRect(engine, "Raw", canvas, {0, 0}, {100, 100}).AddComponent<RawImage>();
    raw.Texture = Picture::Filled(200, 100, 0, 0, 0);
    // V counts from the bottom while picture pixels count from the top, so V 0 to 0.5 of a picture
    // 100 high is rows 50 to 100.
    raw.UvRect = {0.5f, 0, 0.5f, 0.5f};  // the lower right quarter
    EXPECT_EQ(Commands(DrawKind::Picture).at(0).Source, (Rect{100, 50, 100, 50}));
}

TEST_F(GraphicsTest, TextSitsInItsRectangleByAlignment) {
    Text& label = testing::MakeLabel(engine, "Label", canvas, {0, 0}, {1000, 400}, "Hi");
    struct Case {
        TextAnchor Anchor;
        float Left;   // where the first run starts, from the rectangle's left
        float Top;    // where the line's glyphs start, roughly, from its top
    };
    const float width = label.PreferredWidth(), height = label.PreferredHeight();
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},
        {TextAnchor::MiddleCenter, (1000 - width) / 2, (400 - height) / 2},
        {TextAnchor::LowerRight, 1000 - width, 400 - height},
    };
    // UpperLeft has to stay the first case: its glyph top becomes the base for the others, as
    // glyphs need not start exactly at the line's top.
    float firstTop = 0;
    for (const Case& c : cases) {
        label.Alignment = c.Anchor;
        DrawCommand glyphs = Commands(DrawKind::Glyphs).at(0);
        // The label is 1000 wide around x = 540, so its left edge lies at 40.
        EXPECT_NEAR(glyphs.Destination.X - 40, c.Left, 1) << static_cast<int>(c.Anchor);
        if (c.Anchor == TextAnchor::UpperLeft) firstTop = glyphs.Destination.Y;
        EXPECT_NEAR(glyphs.Destination.Y - firstTop, c.Top, 1) << static_cast<int>(c.Anchor);
    }
}

TEST_F(GraphicsTest, ColourTagsTintTheirRunsAndTheLabelColourTheRest) {
    Text& label = testing::MakeLabel(engine, "Label", canvas, {0, 0}, {1000, 200}, "a <color=#ff0000>b</color>");
    label.SetColor({0, 0, 1, 0.5f});
    std::vector<DrawCommand> runs = Commands(DrawKind::Glyphs);
    // The tag splits the text into two runs, "a " and "b", with a tint of their own.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].Tint, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(runs[1].Tint, (Color{1, 0, 0, 0.5f}));  // the label's opacity still applies
}

}  // namespace
}  // namespace engine
