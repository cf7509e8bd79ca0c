// Sequences: timeline placement, delays, eases, completing and killing, and the rules
// of building one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using engine::Ease;
using engine::Sequence;
using Strings = std::vector<std::string>;

// The items made here all drive y, whose value no test in this fixture reads. What counts is the
// log in events, which the callbacks from Mark fill with names and frame numbers.
class TweenSequenceTest : public tween_test::TweenWorld {
protected:
    // A tween that logs "name.start@frame" and "name.end@frame".
    engine::ValueTween<float> Item(const std::string& name, double duration, double delay = 0) {
        // The duration leaves out the delay, and start is logged once the delay has passed: a 0.2
        // s item with a 0.2 s delay, placed at 0, starts at 0.2 and ends at 0.4.
        return TweenOf(y, 1, duration).SetDelay(delay).OnStart(Mark(name + ".start")).OnComplete(Mark(name + ".end"));
    }
    Sequence MarkedSequence(const std::string& name) {
        return Tweens().CreateSequence().OnStart(Mark(name + ".start")).OnComplete(Mark(name + ".end"));
    }
};

// Builds each timeline, plays it in frames of 0.1 s and compares the whole log, so the order of
// events within a frame is tested along with their times.
TEST_F(TweenSequenceTest, PlacesItemsOnItsTimeline) {
    struct Case {
        const char* name;
        std::function<void(Sequence)> build;
        double duration;
        Strings events;  // dt = 0.1 s: frame n ends n/10 s into the sequence
    };
    // An item that ends and one that starts at the same time share a frame, with the end logged
    // first: in the first row a.end and b.start are both at frame 3.
    const Case cases[] = {
        {"append after append",
         [this](Sequence s) { s.Append(Item("a", 0.3)).Append(Item("b", 0.2)); },
         0.5,
         {"s.start@1", "a.start@1", "a.end@3", "b.start@3", "b.end@5", "s.end@5"}},
        {"join runs with the previous item",
         [this](Sequence s) { s.Append(Item("a", 0.3)).Join(Item("b", 0.2)); },
         0.3,
         {"s.start@1", "a.start@1", "b.start@1", "b.end@2", "a.end@3", "s.end@3"}},
        {"join after an interval starts where the interval starts",
         [this](Sequence s) { s.Append(Item("a", 0.3)).AppendInterval(0.2).Join(Item("b", 0.1)); },
         0.5,
         {"s.start@1", "a.start@1", "a.end@3", "b.start@3", "b.end@4", "s.end@5"}},
        {"insert, then append after the inserted item",
         [this](Sequence s) { s.Insert(0.4, Item("a", 0.3)).Append(Item("b", 0.1)); },
         0.8,
         {"s.start@1", "a.start@4", "a.end@7", "b.start@7", "b.end@8", "s.end@8"}},
        {"join after an insert joins the inserted item",
         [this](Sequence s) { s.Append(Item("a", 0.3)).Insert(0.2, Item("b", 0.1)).Join(Item("c", 0.2)); },
         0.4,
         {"s.start@1", "a.start@1", "b.start@2", "c.start@2", "a.end@3", "b.end@3", "c.end@4", "s.end@4"}},
        {"a nested tween's delay adds to its place",
         [this](Sequence s) { s.Append(Item("a", 0.2, 0.2)).Join(Item("b", 0.1, 0.1)); },
         0.4,
         {"s.start@1", "b.start@1", "b.end@2", "a.start@2", "a.end@4", "s.end@4"}},
        {"sequence delay: empty time first, but OnStart on the first update",
         [this](Sequence s) { s.SetDelay(0.3).Append(Item("a", 0.2)); },
         0.5,
         {"s.start@1", "a.start@3", "a.end@5", "s.end@5"}},
        {"callbacks at the end and at a time",
         [this](Sequence s) {
             // The first callback lands at 0.2, where the item ends. The inserted one lies beyond
             // all else and so stretches the sequence to 0.4.
             s.Append(Item("a", 0.2)).AppendCallback(Mark("cb")).InsertCallback(0.4, Mark("late"));
         },
         0.4,
         {"s.start@1", "a.start@1", "a.end@2", "cb@2", "late@4", "s.end@4"}},
        {"a nested sequence with its own delay",
         [this](Sequence s) {
             // The inner sequence is placed at 0.2 and logs its start there, although its delay
             // holds x back until 0.3. Then x ends at 0.5 and y at 0.6, which gives the total.
             Sequence inner = MarkedSequence("in").SetDelay(0.1).Append(Item("x", 0.2)).Append(Item("y", 0.1));
             s.Append(Item("a", 0.2)).Append(inner);
         },
         0.6,
         {"s.start@1", "a.start@1", "a.end@2", "in.start@2", "x.start@3", "x.end@5", "y.start@5", "y.end@6",
          "in.end@6", "s.end@6"}},
        {"an empty sequence ends on its first update", [](Sequence) {}, 0, {"s.start@1", "s.end@1"}},
    };
    for (const Case& c : cases) {
        // The log and the frame counter belong to the fixture and run on from case to case, so the
        // log is emptied here and the frames are made relative below.
        events.clear();
        // Frames count from the start of this case.
        const auto first = Frame();
        auto sequence = MarkedSequence("s");
        // The builder takes the sequence by value, yet its calls show up in the one held here,
        // since a Sequence is a handle to shared state.
        c.build(sequence);
        EXPECT_NEAR(sequence.Duration(), c.duration, 1e-9) << c.name;
        EXPECT_TRUE(events.empty()) << c.name << ": nothing fires while building";
        // Ten frames make 1 s, longer than the longest case at 0.8 s, so an event that came late
        // or twice would still be logged.
        for (int i = 0; i < 10; ++i) Frames(1, 0.1);
        for (auto& e : events) {
            const auto at = e.find('@');
            // Turns the global frame into one counted from this case: with first at 10, "a.end@13"
            // becomes "a.end@3".
            e = e.substr(0, at + 1) + std::to_string(std::stoll(e.substr(at + 1)) - first);
        }
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_FALSE(sequence.IsActive()) << c.name;
    }
}

TEST_F(TweenSequenceTest, ChainedTweensOnOneValueReadTheirStartWhenReached) {
    struct Case {
        const char* name;
        bool secondHasStart;
        float atBuild;
        std::vector<float> frames;  // x after each 0.1 s frame
    };
    // In the first row the second tween starts from the 10 that the first one left, so it passes
    // 15 on the way to 20. Had it read its start when built, it would have begun at 0 and passed
    // 10.
    const Case cases[] = {
        {"start read when reached", false, 0, {5, 10, 15, 20}},
        // The explicit start is written at build, so the first tween reads 50 as well;
        // at 0.2 s the second tween starts, at its own start value.
        {"explicit start written at build", true, 50, {30, 50, 35, 20}},
    };
    for (const Case& c : cases) {
        x = 0;
        auto second = TweenOf(x, 20, 0.2).SetEase(Ease::Linear);
        if (c.secondHasStart) second.From(50);
        // Checked before the sequence exists, which shows that From itself writes the value and
        // not the first update.
        EXPECT_EQ(x, c.atBuild) << c.name;
        Tweens().CreateSequence().Append(TweenOf(x, 10, 0.2).SetEase(Ease::Linear)).Append(second);
        for (float expected : c.frames) {
            Frames(1, 0.1);
            EXPECT_NEAR(x, expected, 1e-4) << c.name << ", frame " << Frame();
        }
    }
}

TEST_F(TweenSequenceTest, SequenceEaseMapsTheTimelineAndTweensKeepTheirOwn) {
    struct Case {
        const char* name;
        bool setSequenceEase;
        Ease sequenceEase;
        bool setTweenEase;
        Ease tweenEase;
        float half;  // x halfway through the 1 s sequence; the tween goes 0 -> 10
    };
    // The sequence's ease is applied first and its result is fed to the tween's. For InQuad over
    // OutQuad, 0.5 becomes 0.25, then 0.4375, so x is 4.375. In the opposite order it becomes
    // 0.75, then 0.5625, so x is 5.625.
    const Case cases[] = {
        {"both default: Linear over OutQuad", false, Ease::Linear, false, Ease::Linear, 7.5f},
        {"Linear over Linear", false, Ease::Linear, true, Ease::Linear, 5},
        {"InQuad over Linear", true, Ease::InQuad, true, Ease::Linear, 2.5f},
        {"InQuad over OutQuad", true, Ease::InQuad, false, Ease::Linear, 4.375f},
        {"OutQuad over InQuad", true, Ease::OutQuad, true, Ease::InQuad, 5.625f},
    };
    for (const Case& c : cases) {
        x = 0;
        auto tween = TweenOf(x, 10, 1.0);
        // A row with its flag off makes no SetEase call, so the default applies and the ease
        // written in that row is not used.
        if (c.setTweenEase) tween.SetEase(c.tweenEase);
        auto sequence = Tweens().CreateSequence().Append(tween);
        if (c.setSequenceEase) sequence.SetEase(c.sequenceEase);
        Frames(1, 0.5);
        EXPECT_FLOAT_EQ(x, c.half) << c.name;
        Frames(1, 0.5);
        EXPECT_EQ(x, 10.f) << c.name;
        EXPECT_FALSE(sequence.IsActive()) << c.name;
    }
}

TEST_F(TweenSequenceTest, CompletePlaysItThroughAndKillStopsIt) {
    struct Case {
        const char* name;
        int framesBefore;  // of 0.1 s
        bool complete;
        bool thenKill;
        float a, b;
        Strings events;
    };
    // Completing runs everything left in timeline order within the current frame, callbacks
    // included. Done before the first update, it logs no start for the sequence itself, though its
    // tweens still log theirs. Killing at 0.2 s leaves a halfway at 5 and b untouched, and logs no
    // ends.
    const Case cases[] = {
        {"complete before the first update", 0, true, false, 10, 20,
         {"a.start@0", "a.end@0", "cb@0", "b.start@0", "b.end@0", "s.end@0"}},
        {"complete halfway", 2, true, false, 10, 20,
         {"s.start@1", "a.start@1", "a.end@2", "cb@2", "b.start@2", "b.end@2", "s.end@2"}},
        {"complete then kill", 2, true, true, 10, 20,
         {"s.start@1", "a.start@1", "a.end@2", "cb@2", "b.start@2", "b.end@2", "s.end@2"}},
        {"kill halfway", 2, false, true, 5, 0, {"s.start@1", "a.start@1"}},
    };
    for (const Case& c : cases) {
        // A fresh engine for each case makes the frame count start at 0 and leaves no tweens over
        // from the case before.
        engine::Engine local;
        std::vector<std::string> seen;
        auto mark = [&](std::string name) {
            // The name is captured by value because the callback runs after mark has returned and
            // its parameter is gone.
            return [&, name] { seen.push_back(name + "@" + std::to_string(local.GetTime().FrameCount)); };
        };
        float a = 0, b = 0;
        auto tweenA = local.Tweens()
                          .To([&] { return a; }, [&](float v) { a = v; }, 10.f, 0.4)
                          .SetEase(Ease::Linear)
                          .OnStart(mark("a.start"))
                          .OnComplete(mark("a.end"));
        auto tweenB = local.Tweens()
                          .To([&] { return b; }, [&](float v) { b = v; }, 20.f, 0.4)
                          .OnStart(mark("b.start"))
                          .OnComplete(mark("b.end"));
        auto sequence = local.Tweens()
                            .CreateSequence()
                            .OnStart(mark("s.start"))
                            .OnComplete(mark("s.end"))
                            .Append(tweenA)
                            .AppendCallback(mark("cb"))
                            .Append(tweenB);
        for (int i = 0; i < c.framesBefore; ++i) local.Step(0.1);
        if (c.complete) sequence.Complete();
        if (c.thenKill) sequence.Kill();
        EXPECT_FLOAT_EQ(a, c.a) << c.name;
        EXPECT_FLOAT_EQ(b, c.b) << c.name;
        EXPECT_FALSE(sequence.IsActive()) << c.name;
        EXPECT_FALSE(tweenA.IsActive()) << c.name << ": what a sequence holds ends with it";
        // Steps well past the 0.8 s timeline, to show that nothing moves or fires once the
        // sequence is over.
        for (int i = 0; i < 10; ++i) local.Step(0.1);
        EXPECT_FLOAT_EQ(a, c.a) << c.name;
        EXPECT_FLOAT_EQ(b, c.b) << c.name;
        EXPECT_EQ(seen, c.events) << c.name;
    }
}

TEST_F(TweenSequenceTest, ANestedTweenIsControlledByItsSequence) {
    auto a = Item("a", 0.2);
    auto sequence = MarkedSequence("s").Append(a).Join(Item("b", 0.3));
    Frames(1, 0.1);
    {
        // The capture covers just the refused call. A nested tween cannot be completed by itself:
        // the call logs a warning and the tween plays on.
        engine::Debug::Capture capture;
        a.Complete();
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "completed by its sequence"));
    }
    EXPECT_TRUE(a.IsPlaying());
    a.Kill();  // silences a only
    Frames(5, 0.1);
    // There is no a.end, as the killed tween falls silent. The sequence keeps its timeline and
    // still ends at 0.3 s, together with b.
    EXPECT_EQ(events, (Strings{"s.start@1", "a.start@1", "b.start@1", "b.end@3", "s.end@3"}));
}

TEST_F(TweenSequenceTest, BuildingRulesAreEnforced) {
    // Each case breaks one rule; debug builds stop at an assert, release builds log an
    // error and ignore the call.
    struct Case {
        const char* name;
        std::function<void(engine::Engine&)> misuse;
    };
    // Makes a tween that drives no variable, because these cases are about which calls are allowed
    // and not about values.
    auto tween = [](engine::Engine& e) {
        return e.Tweens().To([] { return 0.f; }, [](float) {}, 1.f, 1.0);
    };
    const Case cases[] = {
        {"extended after its first update",
         [&](engine::Engine& e) {
             auto s = e.Tweens().CreateSequence().Append(tween(e));
             // One step is enough to start the sequence, and from then on its timeline can no
             // longer be extended.
             e.Step(0.1);
             s.Append(tween(e));
         }},
        {"delay after its first update",
         [&](engine::Engine& e) {
             auto s = e.Tweens().CreateSequence().Append(tween(e));
             e.Step(0.1);
             s.SetDelay(1);
         }},
        {"extended once nested",
         [&](engine::Engine& e) {
             auto inner = e.Tweens().CreateSequence();
             // Once nested, the inner sequence has a fixed place in the outer one, so a change in
             // its length would upset the timeline around it.
             e.Tweens().CreateSequence().Append(inner);
             inner.AppendInterval(1);
         }},
        {"one tween in two sequences",
         [&](engine::Engine& e) {
             auto t = tween(e);
             // The first Append gives the tween to a sequence, so the misuse is the second Append
             // on the next line.
             e.Tweens().CreateSequence().Append(t);
             e.Tweens().CreateSequence().Append(t);
         }},
        {"a tween that already ran",
         [&](engine::Engine& e) {
             auto t = tween(e);
             e.Step(0.1);
             e.Tweens().CreateSequence().Append(t);
         }},
        {"a sequence in itself",
         [](engine::Engine& e) {
             auto s = e.Tweens().CreateSequence();
             s.Append(s);
         }},
        {"a start value after the start",
         [&](engine::Engine& e) {
             auto t = tween(e);
             e.Step(0.1);
             t.From(0);
         }},
    };
    for (const Case& c : cases) {
        // In debug builds the block runs in a child process that must die with a message matching
        // "tween misuse". With NDEBUG it simply runs in place, so there the case shows no more
        // than that the call returns. The engine is made inside the block, so each misuse starts
        // from a clean state.
        EXPECT_DEBUG_DEATH(
            {
                engine::Engine e;
                c.misuse(e);
            },
            "tween misuse")
            << c.name;
    }
}

}  // namespace
