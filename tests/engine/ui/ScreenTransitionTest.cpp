#include "engine/ui/ScreenTransition.h"

#include <gtest/gtest.h>

#include "engine/testing/UiHarness.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

class ScreenTransitionTest : public ::testing::Test {
protected:
    ScreenTransitionTest() {
        testing::MakeImage(engine, "Backdrop", canvas, {0, 0}, {1080, 1960}, {1, 0, 0, 1});
        GameObject& root = engine.CreateObject("App");
        kit = &root.AddComponent<ScreenTransition>();
        kit->Duration = 0.5f;
        ui.Step();
    }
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
    kit->GetGameObject().SetActive(false);
    EXPECT_EQ(Centre(), 0xff0000ffu);
}

}  // namespace
}  // namespace engine

#include "engine/ui/SplashScreen.h"

namespace engine {
namespace {

TEST_F(ScreenTransitionTest, TheSplashCoversTheScreenForItsDurationOnceBegun) {
    auto& splash = engine.CreateObject("Splash").AddComponent<SplashScreen>();
    splash.Duration = 1;
    splash.Background = {0, 0, 0, 1};
    EXPECT_FALSE(splash.IsFinished());
    EXPECT_EQ(Centre(), 0xff0000ffu);
    splash.Begin();
    ui.StepSeconds(0.5);
    EXPECT_FALSE(splash.IsFinished());
    EXPECT_EQ(Centre(), 0x000000ffu);
    ui.StepSeconds(0.55);
    EXPECT_TRUE(splash.IsFinished());
    EXPECT_EQ(Centre(), 0xff0000ffu);
}

}  // namespace
}  // namespace engine
