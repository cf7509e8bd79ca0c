// Plain tweens driven by the engine's frame loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::Vector2;
using engine::Vector3;
using Strings = std::vector<std::string>;

class TweenTest : public tween_test::TweenWorld {};

TEST_F(TweenTest, ValueFollowsTheEaseFrameByFrame) {
    struct Case {
        const char* name;
        // When false, the ease is never set and the ease column is ignored, which is how the first
        // row tests the default.
        bool setEase;
        Ease ease;
        double dt;
        std::vector<float> values;  // x after each frame; the tween goes 0 -> 10 in 1 s
    };
    // The values are 10 times the eased progress. OutQuad at 0.25 gives 1 - 0.75^2 = 0.4375, hence
    // 4.375. OutExpo at 0.5 gives 1 - 2^-5 = 0.96875, and InExpo gives 2^-5 = 0.03125.
    const Case cases[] = {
        {"default is OutQuad", false, Ease::Linear, 0.25, {4.375f, 7.5f, 9.375f, 10}},
        {"Linear", true, Ease::Linear, 0.25, {2.5f, 5, 7.5f, 10}},
        {"OutExpo", true, Ease::OutExpo, 0.5, {9.6875f, 10}},
        {"InExpo", true, Ease::InExpo, 0.5, {0.3125f, 10}},
    };
    for (const Case& c : cases) {
        // The tween reads its start from x when it begins, so x must be put back to 0 after the
        // previous case left it at 10.
        x = 0;
        auto tween = TweenOf(x, 10, 1.0);
        if (c.setEase) tween.SetEase(c.ease);
        for (float expected : c.values) {
            Frames(1, c.dt);
            EXPECT_FLOAT_EQ(x, expected) << c.name << ", frame " << Frame();
        }
        EXPECT_FALSE(tween.IsActive()) << c.name;
        Frames(1, c.dt);
        EXPECT_EQ(x, 10.f) << c.name << ": an ended tween writes nothing";
    }
}

// The general template is only declared, so adding a type to TweenedTypes without its own samples
// fails to compile.
template <class T>
struct Samples;
template <>
struct Samples<Vector2> {
    // Half is the exact midpoint of Start and End in each component, here (0 + 10) / 2 = 5 and (10
    // - 10) / 2 = 0. One component rises while the other falls, so mixing them up would show.
    static constexpr Vector2 Start{0, 10}, End{10, -10}, Half{5, 0};
};
template <>
struct Samples<Vector3> {
    static constexpr Vector3 Start{0, 10, 1}, End{10, -10, 3}, Half{5, 0, 2};
};
template <>
struct Samples<Color> {
    static constexpr Color Start{1, 1, 1, 0}, End{0, 0.5f, 1, 1}, Half{0.5f, 0.75f, 1, 0.5f};
};

template <class T>
class TypedTweenTest : public tween_test::TweenWorld {};
using TweenedTypes = ::testing::Types<Vector2, Vector3, Color>;
TYPED_TEST_SUITE(TypedTweenTest, TweenedTypes);

TYPED_TEST(TypedTweenTest, MovesEveryComponent) {
    TypeParam value = Samples<TypeParam>::Start;
    // The base class depends on the type parameter, so inherited members are found only through
    // this->.
    this->Tweens()
        .To([&] { return value; }, [&](TypeParam v) { value = v; }, Samples<TypeParam>::End, 1.0)
        .SetEase(Ease::Linear);
    this->Frames(1, 0.5);
    EXPECT_EQ(value, Samples<TypeParam>::Half);
    this->Frames(1, 0.5);
    EXPECT_EQ(value, Samples<TypeParam>::End);
}

TEST_F(TweenTest, StartsAfterItsDelayAndCompletesAtItsEnd) {
    struct Case {
        double delay;
        double duration;
        // Both frame numbers count from the creation of the tween, with 1 as the first update. A
        // delay of 0.3 s starts the tween in frame 3, when the elapsed time reaches the delay, and
        // another 0.3 s ends it in frame 6.
        std::int64_t startFrame;
        std::int64_t completeFrame;
    };
    // dt = 0.1 s: frame n ends n/10 s after the tween was made.
    const Case cases[] = {
        {0, 0.3, 1, 3},
        {0.3, 0.3, 3, 6},
        {0.5, 0, 5, 5},  // zero length: completes in the frame it starts
        {0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << ", duration " << c.duration);
        events.clear();
        x = 0;
        const auto first = Frame();
        auto tween = TweenOf(x, 10, c.duration).SetDelay(c.delay).OnStart(Mark("start")).OnComplete(Mark("end"));
        // A tween is active from the moment it is made, but counts as playing only once its delay
        // is over.
        EXPECT_TRUE(tween.IsActive());
        EXPECT_FALSE(tween.IsPlaying());
        // The value changes after the tween was made; the tween must start from 4.
        x = 4;
        // Stops one frame short of the start. With startFrame 1 the body doesn't run at all.
        while (Frame() - first < c.startFrame - 1) {
            Frames(1, 0.1);
            EXPECT_TRUE(events.empty()) << "still waiting";
            EXPECT_EQ(x, 4.f) << "nothing is written during the delay";
            EXPECT_FALSE(tween.IsPlaying());
        }
        Frames(1, 0.1);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), "start@" + std::to_string(first + c.startFrame));
        // A zero-length tween has no progress to divide out, and it has already ended in this
        // frame, so it can't be playing either.
        if (c.duration > 0) {
            // Progress at the end of the start frame. With no delay and 0.3 s it is 0.1 / 0.3 =
            // 1/3, so OutQuad gives 5/9 and x is about 7.33. With a delay of 0.3 s it is 0, so x
            // is still 4.
            const float u = static_cast<float>((static_cast<double>(c.startFrame) * 0.1 - c.delay) / c.duration);
            EXPECT_NEAR(x, 4 + 6 * engine::Evaluate(Ease::OutQuad, u), 1e-5);
            EXPECT_TRUE(tween.IsPlaying());
        }
        // Two frames beyond the expected end would expose a callback that fires twice.
        Frames(static_cast<int>(c.completeFrame - c.startFrame) + 2, 0.1);
        EXPECT_EQ(events, (Strings{"start@" + std::to_string(first + c.startFrame),
                                   "end@" + std::to_string(first + c.completeFrame)}));
        EXPECT_EQ(x, 10.f);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, ExplicitStartValueIsWrittenWhenTheTweenIsBuilt) {
    x = 7;
    TweenOf(x, 10, 0.4).SetEase(Ease::Linear).SetDelay(0.2).From(2);
    EXPECT_EQ(x, 2.f) << "written at once, before any update and despite the delay";
    Frames(2, 0.1);
    EXPECT_FLOAT_EQ(x, 2);
    // The first frame past the delay covers a quarter of the 0.4 s, so x is 2 + 8 * 0.25 = 4.
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(x, 4);
}

TEST_F(TweenTest, ChainedTweensOnOneValueEachStartWhereTheLastStopped) {
    TweenOf(x, 10, 0.2).SetEase(Ease::Linear);
    // Its delay equals the first tween's length, so it starts in frame 2, after the earlier-made
    // tween has written 10. One frame later it is halfway from 10 to 20; starting from 0 it would
    // show 10 instead of 15.
    TweenOf(x, 20, 0.2).SetEase(Ease::Linear).SetDelay(0.2);
    Frames(2, 0.1);
    EXPECT_FLOAT_EQ(x, 10);
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(x, 15) << "the second tween read 10 when it started, not 0 when it was made";
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(x, 20);
}

TEST_F(TweenTest, OnUpdateSeesTheValuesOfTheFrame) {
    std::vector<float> seen;
    TweenOf(x, 10, 0.2).SetEase(Ease::Linear).SetDelay(0.1).OnUpdate([&] { seen.push_back(x); });
    Frames(4, 0.1);
    // The first entry is 0 because the delay ends exactly with frame 1, where the tween starts
    // with no progress. Frame 4 adds nothing, since the tween ended in frame 3.
    EXPECT_EQ(seen, (std::vector<float>{0, 5, 10}));
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKillStopsWhereItIs) {
    struct Case {
        const char* name;
        bool complete;
        int framesBefore;  // dt = 0.1 s; the tween waits 0.2 s, then runs 0 -> 10 in 1 s
        float value;
        Strings events;
    };
    // Completing a tween that is still waiting logs its end without a start. The kill after 5
    // frames comes 0.3 s into the run, so the value stays at 3.
    const Case cases[] = {
        {"complete before any update", true, 0, 10, {"end@0"}},
        {"complete during the delay", true, 1, 10, {"end@1"}},
        {"complete while running", true, 5, 10, {"start@2", "end@5"}},
        {"kill during the delay", false, 1, 0, {}},
        {"kill while running", false, 5, 3, {"start@2"}},
    };
    for (const Case& c : cases) {
        events.clear();
        engine::Engine local;
        float value = 0;
        // Mark stamps with the fixture engine's frame, which doesn't advance here, so this version
        // reads the local engine. The name is copied because the parameter is gone when the
        // callback runs.
        auto stamp = [&](std::string name) {
            return [&, name] { events.push_back(name + "@" + std::to_string(local.GetTime().FrameCount)); };
        };
        auto tween = local.Tweens()
                         .To([&] { return value; }, [&](float v) { value = v; }, 10.f, 1.0)
                         .SetEase(Ease::Linear)
                         .SetDelay(0.2)
                         .OnStart(stamp("start"))
                         .OnComplete(stamp("end"));
        for (int i = 0; i < c.framesBefore; ++i) local.Step(0.1);
        if (c.complete) {
            tween.Complete();
        } else {
            tween.Kill();
        }
        EXPECT_FLOAT_EQ(value, c.value) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
        const float stopped = value;
        // These 1.5 s exceed the tween's 1.2 s of delay and duration, so one that was still alive
        // would finish and be noticed.
        for (int i = 0; i < 15; ++i) local.Step(0.1);
        EXPECT_EQ(value, stopped) << c.name << ": nothing moves afterwards";
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_EQ(local.Tweens().ActiveCount(), 0u) << c.name;
    }
}

TEST_F(TweenTest, CallsOnAHandleWhoseTweenEndedDoNothing) {
    auto tween = TweenOf(x, 10, 0.1).OnComplete(Mark("end"));
    Frames(1, 0.1);
    ASSERT_EQ(x, 10.f);
    Frames(1, 0.1);  // the ended tween is discarded
    x = 3;
    // From writes its value at once on a live tween, so x staying at 3 shows that the stale handle
    // no longer reaches the property.
    tween.From(0).SetEase(Ease::InExpo).SetDelay(1).OnComplete(Mark("again"));
    tween.Complete();
    tween.Kill();
    EXPECT_EQ(x, 3.f);
    EXPECT_EQ(events, Strings{"end@1"});
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(tween.Duration(), 0);

    // A default-made handle refers to no tween, yet its calls can still be chained.
    engine::ValueTween<float> empty;
    empty.From(5).Complete();
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(x, 3.f);
}

TEST_F(TweenTest, MissingAccessorGivesAnEmptyHandle) {
    // Must exist before the call below so that it can catch the error logged there.
    engine::Debug::Capture capture;
    auto tween = Tweens().To<float>(nullptr, [&](float v) { x = v; }, 1.f, 1.0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "getter and a setter"));
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

}  // namespace
