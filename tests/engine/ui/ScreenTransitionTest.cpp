/*
 * Checks full-screen covers by the colour of pixels in the rendered frame. The fixture fills the
 * canvas with red, so red at the centre means nothing covers it and another colour shows what was
 * drawn on top. Fades and the splash advance only as the harness steps time, while an amount set
 * directly shows in the next render. The splash tests reuse the same fixture and add their own
 * splash object.
 */
#include "engine/ui/ScreenTransition.h"

#include <gtest/gtest.h>

#include "engine/testing/UiHarness.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

// Members are initialised in the order declared, so the harness must stay ahead of the engine
// reference, and that ahead of the canvas; the constructor body uses all three.
class ScreenTransitionTest : public ::testing::Test {
protected:
    ScreenTransitionTest() {
        testing::MakeImage(engine, "Backdrop", canvas, {0, 0}, {1080, 1960}, {1, 0, 0, 1});
        GameObject& root = engine.CreateObject("App");
        kit = &root.AddComponent<ScreenTransition>();
        kit->Duration = 0.5f;
        ui.Step();
    }
    // Reads the middle pixel of the 540 × 980 screen, packed as red, green, blue, alpha from the
    // highest byte down: opaque red is 0xff0000ff.
    std::uint32_t Centre() { return ui.Backend().Render().PixelAt(270, 490); }

    UiHarness ui;
    Engine& engine = ui.GetEngine();
    GameObject& canvas = testing::MakeCanvas(engine);
    ScreenTransition* kit = nullptr;
};

TEST_F(ScreenTransitionTest, FadesCoverAndUncoverOverTheKitsDuration) {
    kit->FadeColor = {1, 1, 1, 1};
    kit->Effect = ScreenEffect::FadeToColor;
    kit->FadeOut();
    ui.StepSeconds(0.25);
    EXPECT_NEAR(kit->Amount(), 0.5f, 0.01f);
    EXPECT_TRUE(kit->IsFading());
    // Together 0.55 seconds pass, a little over the duration of 0.5, so the amount must stop at 1
    // and the fade must report its end.
    ui.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(kit->Amount(), 1);
    EXPECT_FALSE(kit->IsFading());
    EXPECT_EQ(Centre(), 0xffffffffu);  // drawn over every canvas
    kit->FadeIn();
    ui.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(kit->Amount(), 0);
    EXPECT_EQ(Centre(), 0xff0000ffu);
}

TEST_F(ScreenTransitionTest, EachEffectCoversTheScreenInTheFadeColour) {
    for (ScreenEffect effect : {ScreenEffect::FadeToColor, ScreenEffect::Lighten, ScreenEffect::Greyscale, ScreenEffect::Dissolve}) {
        kit->Effect = effect;
        kit->FadeColor = {0, 0, 1, 1};
        kit->SetAmount(1);
        std::uint32_t covered = Centre();
        // Lightening screens red with blue (magenta); the others end in the colour itself.
        EXPECT_EQ(covered, effect == ScreenEffect::Lighten ? 0xff00ffffu : 0x0000ffffu) << static_cast<int>(effect);
    }
    // The amount is still 1 here, so the red backdrop returns only because an inactive object
    // draws no cover.
    kit->GetGameObject().SetActive(false);
    EXPECT_EQ(Centre(), 0xff0000ffu);
}

}  // namespace
}  // namespace engine

#include "engine/render/FrameBuffer.h"
#include "engine/render/Picture.h"
#include "engine/ui/SplashScreen.h"

namespace engine {
namespace {

TEST_F(ScreenTransitionTest, TheSplashCoversTheScreenForItsDurationOnceBegun) {
    auto& splash = engine.CreateObject("Splash").AddComponent<SplashScreen>();
    splash.Duration = 1;
    splash.Background = {0, 0, 0, 1};
    splash.Logo = std::make_shared<Picture>();  // none, rather than the game's
    EXPECT_FALSE(splash.IsFinished());
    EXPECT_EQ(Centre(), 0xff0000ffu);
    // Until this call the splash neither covers the screen nor counts as finished. The two steps
    // after it add up to 1.05 seconds, just past the duration of 1.
    splash.Begin();
    ui.StepSeconds(0.5);
    EXPECT_FALSE(splash.IsFinished());
    EXPECT_EQ(Centre(), 0x000000ffu);
    ui.StepSeconds(0.55);
    EXPECT_TRUE(splash.IsFinished());
    EXPECT_EQ(Centre(), 0xff0000ffu);
}

TEST_F(ScreenTransitionTest, TheSplashLogoIsCentredAtItsShareOfTheShorterSide) {
    struct Case {
        float LogoSize;
        int Width;   // expected on the 540 x 980 screen, for a 64 x 32 logo
        int Height;
    };
    // A share of 0 draws the logo at its own pixel size. Otherwise the share sets the width
    // against the shorter side, 540, and the height keeps the 2:1 shape: 0.5 gives 270 × 135.
    for (Case c : {Case{0, 64, 32}, Case{0.5f, 270, 135}, Case{1, 540, 270}}) {
        SCOPED_TRACE(c.LogoSize);
        GameObject& object = engine.CreateObject("Splash");
        auto& splash = object.AddComponent<SplashScreen>();
        splash.Duration = 1;
        splash.Background = {0, 0, 0, 1};
        splash.Logo = Picture::Filled(64, 32, 0, 255, 0);
        splash.LogoSize = c.LogoSize;
        splash.Begin();
        ui.StepSeconds(0.5);  // between the fades: fully shown
        const FrameBuffer& frame = ui.Backend().Render();
        auto green = [&](int x, int y) { return frame.PixelAt(x, y) == 0x00ff00ffu; };
        EXPECT_TRUE(green(270, 490));
        // Each edge is probed just inside, where the logo must show, and just outside, where the
        // background must.
        EXPECT_TRUE(green(270 - c.Width / 2 + 1, 490));
        EXPECT_TRUE(green(270 + c.Width / 2 - 2, 490));
        EXPECT_TRUE(green(270, 490 - c.Height / 2 + 1));
        EXPECT_TRUE(green(270, 490 + c.Height / 2 - 2));
        // At full width the logo reaches both sides of the screen, so the outside probes would
        // fall off the frame: 270 - 270 - 2 = -2.
        if (c.Width < 540) {
            EXPECT_EQ(frame.PixelAt(270 - c.Width / 2 - 2, 490), 0x000000ffu);
            EXPECT_EQ(frame.PixelAt(270 + c.Width / 2 + 2, 490), 0x000000ffu);
        }
        EXPECT_EQ(frame.PixelAt(270, 490 - c.Height / 2 - 2), 0x000000ffu);
        EXPECT_EQ(frame.PixelAt(270, 490 + c.Height / 2 + 2), 0x000000ffu);
        // The cases share one engine, so this splash has to go before the next one is drawn.
        engine.Destroy(object);
        ui.Step();
    }
}

}  // namespace
}  // namespace engine
