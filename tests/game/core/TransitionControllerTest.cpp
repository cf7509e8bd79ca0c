/*
 * Checks that the fade routines hand the requested type's effect and colour to the screen
 * transition kit, yet finish by their own TransitionTime and not by the kit's duration. Each
 * routine is started on an owner component, and the engine is stepped in frames of 1/60 s while
 * its handle runs, so durations are checked as frame counts.
 */
#include "game/core/TransitionController.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace quorvel {
namespace {

class Owner : public engine::Component {};

class TransitionControllerTest : public ::testing::Test {
protected:
    engine::Engine engine;
    // Members initialise in declaration order: the object needs the engine, and the kit and the
    // owner need the object, so these must not be reordered.
    engine::GameObject& object = engine.CreateObject("Root");
    // The kit's own fade lasts 3 s, longer than any wait below.
    engine::ScreenTransition& kit = [this]() -> engine::ScreenTransition& {
        auto& k = object.AddComponent<engine::ScreenTransition>();
        k.Duration = 3;
        return k;
    }();
    Owner& owner = object.AddComponent<Owner>();
    TransitionController transitions;

    void SetUp() override {
        // The row's index is the numeric value of eTransitionType, so the order of the rows
        // matters.
        transitions.Effects = {{{0, 0, 0, 1}, engine::ScreenEffect::FadeToColor},
                               {{1, 1, 1, 1}, engine::ScreenEffect::Lighten},
                               {{0.2f, 0.2f, 0.2f, 1}, engine::ScreenEffect::Greyscale},
                               {{0, 0, 0.5f, 1}, engine::ScreenEffect::Dissolve}};
        transitions.TransitionComponent = &kit;
    }

    // Frames of 1/60 s until the routine has finished.
    int FramesUntilDone(const engine::RoutineHandle& handle) {
        int frames = 0;
        // The limit keeps a routine that never ends from hanging the test; the 1000 then returned
        // matches no expected count.
        while (handle.IsRunning() && frames < 1000) {
            engine.Step(1.0 / 60);
            ++frames;
        }
        return frames;
    }
};

TEST_F(TransitionControllerTest, AFadeWaitsTransitionTimeWhateverTheKitTakes) {
    struct Case {
        int TransitionTime;
        int Frames;
    };
    // At 60 frames a second, 1 s is 60 frames and 2 s is 120, both short of the kit's 180. A time
    // of 0 still takes one frame.
    for (Case c : {Case{0, 1}, Case{1, 60}, Case{2, 120}}) {
        SCOPED_TRACE(c.TransitionTime);
        transitions.TransitionTime = c.TransitionTime;
        engine::RoutineHandle out = owner.StartRoutine(transitions.FadeOut(eTransitionType::LightOrDark));
        EXPECT_TRUE(kit.IsFading());
        EXPECT_EQ(FramesUntilDone(out), c.Frames);
        EXPECT_TRUE(out.IsFinished());
        engine::RoutineHandle in = owner.StartRoutine(transitions.FadeIn(eTransitionType::LightOrDark));
        EXPECT_EQ(FramesUntilDone(in), c.Frames);
    }
}

TEST_F(TransitionControllerTest, EachFadeSetsTheEffectAndColourOfItsType) {
    transitions.TransitionTime = 0;
    const engine::ScreenEffect effects[] = {engine::ScreenEffect::FadeToColor, engine::ScreenEffect::Lighten,
                                            engine::ScreenEffect::Greyscale, engine::ScreenEffect::Dissolve};
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        // No frame is stepped: effect and colour must be set by the time StartRoutine returns.
        owner.StartRoutine(transitions.FadeOut(static_cast<eTransitionType>(type)));
        EXPECT_EQ(kit.Effect, effects[type]);
        EXPECT_EQ(kit.FadeColor.R, transitions.Effects[static_cast<std::size_t>(type)].FadeColor.R);
        // Red and blue together tell the four rows apart: (0, 0), (1, 1), (0.2, 0.2) and (0, 0.5).
        EXPECT_EQ(kit.FadeColor.B, transitions.Effects[static_cast<std::size_t>(type)].FadeColor.B);
    }
}

TEST_F(TransitionControllerTest, DissolveOutThenInLeavesTheDissolveSettingsAndUncovers) {
    transitions.TransitionTime = 1;
    FramesUntilDone(owner.StartRoutine(transitions.FadeOut(eTransitionType::Dissolve)));
    FramesUntilDone(owner.StartRoutine(transitions.FadeIn(eTransitionType::Dissolve)));
    // 240 frames are 4 s, enough for the kit's own 3 s fade to end after the routine has stopped
    // waiting at 1 s.
    for (int i = 0; i < 240; ++i) engine.Step(1.0 / 60);
    EXPECT_EQ(kit.Effect, engine::ScreenEffect::Dissolve);
    EXPECT_EQ(kit.FadeColor.B, 0.5f);
    EXPECT_EQ(kit.Amount(), 0);
}

TEST_F(TransitionControllerTest, AMissingEffectOrKitStillWaitsAndDoesNotCrash) {
    transitions.TransitionTime = 1;
    // Leaves rows 0 and 1, so Dissolve, index 3, has no entry: the kit must stay untouched while
    // the wait still takes its 60 frames.
    transitions.Effects.resize(2);
    EXPECT_EQ(FramesUntilDone(owner.StartRoutine(transitions.FadeOut(eTransitionType::Dissolve))), 60);
    EXPECT_FALSE(kit.IsFading());
    transitions.TransitionComponent = nullptr;
    EXPECT_EQ(FramesUntilDone(owner.StartRoutine(transitions.FadeIn(eTransitionType::LightOrDark))), 60);
}

}  // namespace
}  // namespace quorvel
