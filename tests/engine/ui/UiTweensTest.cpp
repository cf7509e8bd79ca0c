/*
 * Runs tweens on one panel under a harness canvas and steps time by hand, comparing position,
 * colour, scale, world height and volume with the values each tween should have reached.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/testing/UiHarness.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

class UiTweensTest : public ::testing::Test {
protected:
    // Members initialise in declaration order and each one uses those above it, so the harness has
    // to come first.
    UiHarness ui;
    Engine& engine = ui.GetEngine();
    GameObject& canvas = testing::MakeCanvas(engine);
    Image& panel = testing::MakeImage(engine, "Panel", canvas, {0, 50}, {400, 400}, {1, 1, 1, 1});
    RectTransform& rect = *RectTransform::Of(panel.GetGameObject());
};

TEST_F(UiTweensTest, ASlideStartsFromItsGivenValueAtOnceAndKeepsTheOtherAxis) {
    TweenAnchoredX(rect, 0, 0.4).From(1080);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{1080, 50}));
    ui.StepSeconds(0.2);
    // OutQuad at half time: three quarters of the way.
    EXPECT_NEAR(rect.AnchoredPosition().X, 1080 * 0.25f, 1);
    // Together the steps make 0.45 s, past the 0.4 s duration, so the end value is compared
    // exactly.
    ui.StepSeconds(0.25);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, 50}));
}

TEST_F(UiTweensTest, ColourScaleWorldYAndVolumeReachTheirEnds) {
    auto& music = panel.GetGameObject().AddComponent<AudioSource>();
    TweenColor(panel, {1, 0, 0, 0}, 0.5);
    TweenScale(rect, {0, 0, 0}, 0.5);
    TweenWorldY(rect, 0, 0.5);
    TweenVolume(music, 0.25f, 0.5);
    ui.StepSeconds(0.6);
    EXPECT_EQ(panel.GetColor(), (Color{1, 0, 0, 0}));
    EXPECT_EQ(rect.LocalScale(), (Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(rect.WorldPosition().Y, 0);
    EXPECT_FLOAT_EQ(music.Volume(), 0.25f);
}

TEST_F(UiTweensTest, ATweenOfADestroyedObjectStopsSilently) {
    // The tween lasts 1 s and has run 0.1 s when its object goes, so it cannot have ended by
    // reaching its target.
    auto tween = TweenAlpha(panel, 0, 1);
    ui.StepSeconds(0.1);
    engine.Destroy(panel.GetGameObject());
    ui.Step(2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
