/*
 * Draws short command lists into an 8 by 8 frame and checks the exact pixels that come out. The
 * fixture holds the frame, the renderer and one list. Tests fill the list through Add, render it
 * and read pixels back as red, green, blue and alpha from the highest byte down. Commands paint in
 * the order they were added, and the list keeps them between renders, so a test with several cases
 * clears it first. The last tests compare a whole render with drawing command by command, and
 * write and read a PNG file.
 */
#include "engine/render/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/render/PictureFile.h"

namespace engine {
namespace {

// Commands built field by field (designated initialisers would have to name every field).
DrawCommand Solid(Rect destination, Color tint, Rect clip = {}) {
    DrawCommand c;
    c.Kind = DrawKind::Solid;
    c.Destination = destination;
    c.Tint = tint;
    c.Clip = clip;
    return c;
}
DrawCommand Drawn(Rect destination, Color tint, std::shared_ptr<const Picture> texture, Rect source) {
    DrawCommand c;
    c.Kind = DrawKind::Picture;
    c.Destination = destination;
    c.Tint = tint;
    c.Texture = std::move(texture);
    // The source region is in texels of the picture, not in pixels of the frame: {0, 0, 2, 2} is
    // the whole of a 2 by 2 picture, however large its destination.
    c.Source = source;
    return c;
}
DrawCommand Effect(ScreenEffect effect, float amount, Color tint, Rect destination) {
    DrawCommand c;
    c.Kind = DrawKind::Effect;
    c.Effect = effect;
    c.Amount = amount;
    c.Tint = tint;
    c.Destination = destination;
    return c;
}

class SoftwareRendererTest : public ::testing::Test {
protected:
    FrameBuffer frame{8, 8};
    SoftwareRenderer renderer;
    DrawList list;
    const Rect all{0, 0, 8, 8};

    void Add(DrawCommand command) {
        // An empty clip stands for the whole frame here, so tests need not repeat it. It also
        // means that a test cannot use Add to try a command whose clip really is empty.
        if (command.Clip.IsEmpty()) command.Clip = all;
        list.Add(std::move(command));
    }
    // Draws the whole list again over the given background and returns a single pixel. The frame
    // keeps the result, so more pixels can be read from it afterwards.
    std::uint32_t Render(int x, int y, Color background = {0, 0, 0, 1}) {
        renderer.Render(list, frame, background);
        return frame.PixelAt(x, y);
    }
};

TEST_F(SoftwareRendererTest, SolidQuadsBlendOverAndStayInsideTheirClip) {
    Add(Solid({0, 0, 8, 8}, {1, 0, 0, 1}));
    Add(Solid({0, 0, 8, 8}, {0, 0, 1, 0.5f}, {4, 0, 4, 8}));
    renderer.Render(list, frame);
    EXPECT_EQ(frame.PixelAt(1, 1), 0xff0000ffu);
    // Half blue rounds to alpha 128, which leaves red 255 - 128 = 127 (0x7f) and adds blue 128
    // (0x80). The pixel at x = 1 above lies left of the clip and stays pure red.
    EXPECT_EQ(frame.PixelAt(5, 1), 0x7f0080ffu);  // half blue (alpha 128 of 255) over red
}

TEST_F(SoftwareRendererTest, PicturesStretchOverTheirDestinationTinted) {
    auto picture = Picture::Filled(2, 2, 255, 255, 255);
    // Top-left texel black, so the stretched picture's top-left quarter is dark.
    picture->Pixels[0] = picture->Pixels[1] = picture->Pixels[2] = 0;
    // Each texel spreads over a 4 by 4 block. The pixels checked are opposite corners, as far as
    // possible from where the texels meet.
    Add(Drawn({0, 0, 8, 8}, {1, 1, 0, 1}, picture, {0, 0, 2, 2}));
    renderer.Render(list, frame);
    EXPECT_EQ(frame.PixelAt(0, 0), 0x000000ffu);
    EXPECT_EQ(frame.PixelAt(7, 7), 0xffff00ffu);  // white tinted yellow
    // A transparent picture leaves the background as it was.
    list.Clear();
    Add(Drawn({0, 0, 8, 8}, {1, 1, 1, 1}, Picture::Filled(2, 2, 255, 255, 255, 0), {0, 0, 2, 2}));
    EXPECT_EQ(Render(3, 3, {0, 1, 0, 1}), 0x00ff00ffu);
}

// A sprite region from bad template data may lie beyond its picture: nothing is
// sampled outside the picture's pixels, and nothing is drawn.
TEST_F(SoftwareRendererTest, ASourceRegionBeyondThePictureDrawsNothing) {
    const auto picture = Picture::Filled(2, 2, 255, 255, 255);
    // Beyond the right edge, beyond the bottom edge, and starting exactly at the first texel past
    // both: a 2 by 2 picture has texels 0 and 1, so 2 is already outside.
    for (Rect source : {Rect{5, 0, 2, 2}, Rect{0, 3, 2, 2}, Rect{2, 2, 4, 4}}) {
        list.Clear();
        Add(Drawn({0, 0, 8, 8}, {1, 1, 1, 1}, picture, source));
        EXPECT_EQ(Render(4, 4, {0, 0, 1, 1}), 0x0000ffffu) << source.X << "," << source.Y;
    }
}

TEST_F(SoftwareRendererTest, GlyphCoverageIsDrawnInTheTintAtItsPosition) {
    auto glyphs = std::make_shared<AlphaMask>();
    glyphs->Width = 2;
    glyphs->Height = 1;
    glyphs->Coverage = {255, 128};
    DrawCommand text;
    text.Kind = DrawKind::Glyphs;
    // The destination has the size of the mask, so each coverage value lands on one pixel: 255
    // gives full white, 128 gives grey 0x80 over black, and x = 5 is the first pixel past the run.
    text.Destination = {3, 4, 2, 1};
    text.Tint = {1, 1, 1, 1};
    text.Glyphs = glyphs;
    Add(text);
    renderer.Render(list, frame);
    EXPECT_EQ(frame.PixelAt(3, 4), 0xffffffffu);
    EXPECT_EQ(frame.PixelAt(4, 4), 0x808080ffu);
    EXPECT_EQ(frame.PixelAt(5, 4), 0x000000ffu);
}

TEST_F(SoftwareRendererTest, ScreenEffectsCoverTheFrameByAmount) {
    struct Case {
        const char* Name;
        ScreenEffect Effect;
        float Amount;
        Color Tint;
        std::uint32_t Expected;
    };
    // The effects are laid over opaque red. Greyscale has two stages: at 0.5 red has become the
    // grey 0x4c, 76 of 255 or red's brightness weight of about 0.3, and at 1 it has gone on to the
    // tint. Lighten keeps the larger value of each channel, so red and blue give 0xff00ff.
    const Case cases[] = {
        {"fade fully to white", ScreenEffect::FadeToColor, 1, {1, 1, 1, 1}, 0xffffffffu},
        {"fade halfway to black", ScreenEffect::FadeToColor, 0.5f, {0, 0, 0, 1}, 0x800000ffu},
        {"no effect at zero", ScreenEffect::Greyscale, 0, {0, 0, 0, 1}, 0xff0000ffu},
        {"greyscale halfway drains the colour", ScreenEffect::Greyscale, 0.5f, {0, 0, 0, 1}, 0x4c4c4cffu},
        {"greyscale ends in the colour", ScreenEffect::Greyscale, 1, {0, 0, 1, 1}, 0x0000ffffu},
        {"lighten never darkens", ScreenEffect::Lighten, 1, {0, 0, 1, 1}, 0xff00ffffu},
        {"dissolve fully covers", ScreenEffect::Dissolve, 1, {0, 1, 0, 1}, 0x00ff00ffu},
    };
    for (const Case& c : cases) {
        list.Clear();
        Add(Solid(all, {1, 0, 0, 1}));
        Add(Effect(c.Effect, c.Amount, c.Tint, all));
        EXPECT_EQ(Render(2, 2), c.Expected) << c.Name;
    }
    // A half dissolve covers about half of the pixels.
    list.Clear();
    Add(Effect(ScreenEffect::Dissolve, 0.5f, {1, 1, 1, 1}, all));
    renderer.Render(list, frame);
    int covered = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) covered += frame.PixelAt(x, y) == 0xffffffffu;
    // Half of the 64 pixels would be 32. The wide limits, a quarter and three quarters, leave the
    // dissolve free to choose which pixels it covers.
    EXPECT_GT(covered, 16);
    EXPECT_LT(covered, 48);
}

TEST_F(SoftwareRendererTest, WhatAnOpaqueFillOfTheWholeFrameCoversIsNeitherDrawnNorDecoded) {
    // Drawn command by command into a frame that starts cleared, as Render did before it
    // skipped anything: the frame every case must give.
    auto everyCommand = [&](Color background) {
        FrameBuffer whole(frame.Width(), frame.Height());
        whole.Clear(background, whole.Bounds());
        for (const DrawCommand& c : list.Commands()) renderer.Draw(c, whole);
        return whole;
    };
    struct Case {
        const char* Name;
        DrawCommand Cover;
        bool Hides;
    };
    // The last two covers each leave one line of the frame open, column 7 and row 0, so what is
    // beneath them still shows and has to be drawn.
    const Case cases[] = {
        {"opaque over the whole frame", Solid(all, {0.2f, 0.3f, 0.4f, 1}), true},
        {"opaque past the frame's edges", Solid({-4, -4, 16, 16}, {0.2f, 0.3f, 0.4f, 1}), true},
        {"translucent", Solid(all, {0.2f, 0.3f, 0.4f, 0.5f}), false},
        {"one column short", Solid({0, 0, 7, 8}, {0.2f, 0.3f, 0.4f, 1}), false},
        {"clipped short", Solid(all, {0.2f, 0.3f, 0.4f, 1}, {0, 1, 8, 7}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        list.Clear();
        bool decoded = false;
        auto under = Picture::Deferred(2, 2, [&decoded](std::vector<std::uint8_t>& pixels) {
            decoded = true;
            // Four bytes for each of the 2 by 2 texels. Alpha is 180 too, so the red quad under
            // the picture also counts in the result.
            pixels.assign(16, 180);
            return true;
        });
        Add(Solid({1, 1, 4, 4}, {1, 0, 0, 1}));
        Add(Drawn(all, {1, 1, 1, 1}, under, {0, 0, 2, 2}));
        Add(c.Cover);
        // This quad and the fade come after the cover and blend with what is below them, so they
        // must be drawn in every case, also when the commands before the cover are skipped.
        Add(Solid({2, 2, 3, 3}, {0, 1, 0, 0.5f}));
        Add(Effect(ScreenEffect::FadeToColor, 0.25f, {0, 0, 0, 1}, all));
        renderer.Render(list, frame, {0.1f, 0.1f, 0.1f, 1});
        // Must be checked before everyCommand runs, since that draws the picture in any case and
        // so decodes it.
        EXPECT_EQ(decoded, !c.Hides);
        const FrameBuffer whole = everyCommand({0.1f, 0.1f, 0.1f, 1});
        int wrong = 0;
        for (int y = 0; y < frame.Height(); ++y) {
            for (int x = 0; x < frame.Width(); ++x) wrong += frame.PixelAt(x, y) != whole.PixelAt(x, y);
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(SoftwareRendererTest, PngFilesRoundTripAndBadFilesAreLogged) {
    Add(Solid({0, 0, 4, 8}, {0.2f, 0.4f, 0.6f, 1}));
    renderer.Render(list, frame);
    // The process id in the name keeps test processes that run at the same time from writing to
    // each other's file.
    auto path = (std::filesystem::temp_directory_path() / ("quorvel-render-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(SavePng(frame, path));
    auto loaded = LoadPictureFile(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width, 8);
    // The first four bytes are the top left pixel: 0.2 of 255 is 51 and 0.4 is 102.
    EXPECT_EQ(loaded->Pixels[0], 51);
    EXPECT_EQ(loaded->Pixels[1], 102);
    EXPECT_EQ(loaded->Pixels[3], 255);
    std::filesystem::remove(path);

    // Starts after the successful save and load, so the count below covers just the two failures:
    // reading the file removed above, and writing into a folder that does not exist.
    Debug::Capture capture;
    EXPECT_EQ(LoadPictureFile(path), nullptr);
    EXPECT_FALSE(SavePng(frame, "/no/such/folder/out.png"));
    EXPECT_EQ(capture.Count(LogLevel::Warning, ""), 2);
}

}  // namespace
}  // namespace engine
