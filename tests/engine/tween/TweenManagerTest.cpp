// The manager's frame update with callbacks that change the set of tweens, and tweens
// bound to engine objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using engine::Ease;
using Strings = std::vector<std::string>;

// Each TEST_F gets a fresh fixture, so a test starts with its own engine, zero x and y and an
// empty log. Cases looped inside one test share that engine, and its frame count keeps rising from
// case to case.
class TweenManagerTest : public tween_test::TweenWorld {
protected:
    // A tween of y, 0 -> 1 in 0.2 s, linear, that logs its start.
    void SpawnLateTween() { TweenOf(y, 1, 0.2).SetEase(Ease::Linear).OnStart(Mark("late.start")); }
};

TEST_F(TweenManagerTest, TweenMadeInACallbackFirstMovesOnTheNextFrame) {
    // Both setups make a parent that ends at 0.2 s, which is frame 2 at dt 0.1, and spawn the late
    // tween from its callback.
    struct Case {
        const char* name;
        std::function<void()> setup;  // spawns the late tween during frame 2 (dt 0.1)
    };
    const Case cases[] = {
        {"from OnComplete", [this] { TweenOf(x, 1, 0.2).OnComplete([this] { SpawnLateTween(); }); }},
        {"from a sequence callback",
         [this] { Tweens().CreateSequence().AppendInterval(0.2).AppendCallback([this] { SpawnLateTween(); }); }},
    };
    for (const Case& c : cases) {
        events.clear();
        y = 0;
        // Expected stamps are relative to this frame, since earlier cases have already advanced
        // the engine. The parent ends in frame first + 2. The late tween logs its start in first +
        // 3, where it has run 0.1 of its 0.2 s, so y is 0.5.
        const auto first = Frame();
        c.setup();
        Frames(2, 0.1);
        EXPECT_TRUE(events.empty()) << c.name;
        EXPECT_EQ(y, 0.f) << c.name << ": not moved in the frame it was made";
        Frames(1, 0.1);
        EXPECT_EQ(events, Strings{"late.start@" + std::to_string(first + 3)}) << c.name;
        EXPECT_FLOAT_EQ(y, 0.5f) << c.name << ": a full frame of 0.1 s";
        // Runs the late tween past its end, so it can't write y or log anything during the next
        // case.
        Frames(2, 0.1);
    }
}

// Tweens update in the order they were made, and this test relies on it. The tween of z is made
// before the one whose callback ends the others, so it has already moved to 10 * 0.1 = 1 in that
// frame. The other two are made after it and are reached by the callback before their own first
// update.
TEST_F(TweenManagerTest, CallbacksMayEndOtherTweensWhileTheManagerUpdates) {
    float z = 0, spare = 0;
    // The callback captures these handles by reference, and two of them are assigned only after it
    // is built. That works because no callback runs until Frames is called, by which time all
    // three are set.
    engine::ValueTween<float> later, latest, earlier;
    earlier = TweenOf(z, 10, 1.0).SetEase(Ease::Linear);
    TweenOf(x, 10, 1.0).OnUpdate([&] {
        later.Complete();
        latest.Kill();
        earlier.Kill();
        for (int i = 0; i < 20; ++i) TweenOf(spare, 1, 0.2);  // grows the list while it is walked
    });
    later = TweenOf(y, 10, 1.0).OnComplete(Mark("later.end"));
    float w = 0;
    latest = TweenOf(w, 10, 1.0).OnStart(Mark("latest.start"));
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(z, 1) << "moved before it was killed";
    EXPECT_EQ(y, 10.f) << "completed by the callback";
    EXPECT_EQ(w, 0.f) << "killed before its turn";
    EXPECT_EQ(events, Strings{"later.end@1"});
    // The callback runs again here on handles whose tweens have already ended. Those calls must
    // change nothing, so z and w keep their values.
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(z, 1);
    EXPECT_EQ(w, 0.f);
}

TEST_F(TweenManagerTest, ACallbackMayEndItsOwnTweenOrSequence) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        // Stamps here count from the start of the case, so "t.end@1" means the first frame after
        // setup.
        Strings events;
    };
    const Case cases[] = {
        {"a tween completing itself",
         [this] {
             // The callback needs the handle that the same expression is still producing, and
             // setup returns before any frame runs. A shared holder copied into the lambda solves
             // both: it is filled once the chain returns and outlives this scope.
             auto t = std::make_shared<engine::ValueTween<float>>();
             *t = TweenOf(x, 10, 1.0).OnUpdate([t] { t->Complete(); }).OnComplete(Mark("t.end"));
         },
         {"t.end@1"}},
        {"a tween killing itself in its last update",
         [this] {
             // The duration equals one frame, so the only update is also the last. The kill comes
             // from OnUpdate, ahead of completion, so "t.end" must not be logged.
             auto t = std::make_shared<engine::ValueTween<float>>();
             *t = TweenOf(x, 10, 0.1).OnUpdate([t] { t->Kill(); }).OnComplete(Mark("t.end"));
         },
         {}},
        {"a sequence killed by its own callback",
         [this] {
             auto s = std::make_shared<engine::Sequence>();
             *s = Tweens().CreateSequence().OnComplete(Mark("s.end"));
             // All three steps fall due in the first frame: the callbacks take no time. The kill
             // in the first one must therefore stop the sequence in the middle of that update,
             // leaving "next" and "after.start" unlogged.
             s->AppendCallback([s] { s->Kill(); })
                 .AppendCallback(Mark("next"))
                 .Append(TweenOf(x, 10, 0.1).OnStart(Mark("after.start")));
         },
         {}},
        {"a sequence completed by a nested tween",
         [this] {
             auto s = std::make_shared<engine::Sequence>();
             *s = Tweens().CreateSequence().OnComplete(Mark("s.end"));
             // Completing the sequence from its first child also finishes the child that has not
             // begun. That child logs its end before the sequence logs its own, both in frame 1
             // rather than after the full 1 s.
             s->Append(TweenOf(x, 10, 0.5).OnUpdate([s] { s->Complete(); }))
                 .Append(TweenOf(y, 10, 0.5).OnComplete(Mark("next.end")));
         },
         {"next.end@1", "s.end@1"}},
        {"a callback clearing the manager",
         [this] {
             // The clear happens during the first tween's update, before the second has had its
             // turn, so the second never starts.
             TweenOf(x, 10, 1.0).OnUpdate([this] { Tweens().Clear(); });
             TweenOf(y, 10, 1.0).OnStart(Mark("cleared.start"));
         },
         {}},
    };
    for (const Case& c : cases) {
        events.clear();
        x = y = 0;
        const auto first = Frame();
        c.setup();
        // Three frames cover only 0.3 s, so the 1 s tweens can't have run out on their own. An
        // active count of zero proves that the callback ended them.
        Frames(3, 0.1);
        for (auto& e : events) {
            const auto at = e.find('@');
            // Turns the absolute frame into one relative to the case. The fourth case begins at
            // frame 9, so "next.end@10" becomes "next.end@1".
            e = e.substr(0, at + 1) + std::to_string(std::stoll(e.substr(at + 1)) - first);
        }
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_EQ(Tweens().ActiveCount(), 0u) << c.name;
    }
}

// A component whose field a tween writes: once the object is freed, any later write
// would touch freed memory.
class Panel : public engine::Component {
public:
    float Alpha = 0;
};

TEST_F(TweenManagerTest, TweenBoundToADestroyedObjectStopsSilently) {
    struct Case {
        const char* name;
        bool inSequence;  // the bound tween is nested in an unbound sequence
        bool bindSequence;  // the sequence, not the tween, is bound
    };
    const Case cases[] = {
        {"plain tween", false, false},
        {"nested tween: the rest of the sequence goes on", true, false},
        {"bound sequence", true, true},
    };
    for (const Case& c : cases) {
        events.clear();
        y = 0;
        auto& object = app.CreateObject("panel");
        auto& panel = object.AddComponent<Panel>();
        auto tween = Tweens()
                         .To([&panel] { return panel.Alpha; }, [&panel](float v) { panel.Alpha = v; }, 1.f, 0.4)
                         .OnStart(Mark("fade.start"))
                         .OnComplete(Mark("fade.end"));
        engine::Sequence sequence;
        if (c.inSequence) {
            // Join puts both tweens at the start of the sequence, so they run side by side. The
            // longer one, 0.6 s, sets the end at frame first + 6.
            sequence = Tweens().CreateSequence().Join(tween).Join(TweenOf(y, 1, 0.6)).OnComplete(Mark("s.end"));
        }
        if (c.bindSequence) {
            sequence.SetTarget(&object);
        } else {
            tween.SetTarget(&panel);
        }
        const auto first = Frame();
        // Stops halfway through the 0.4 s fade: its start is already logged and its end is not, so
        // a later "fade.end" could come only from a tween that outlived its object.
        Frames(2, 0.1);
        app.Destroy(object);
        EXPECT_FALSE(tween.IsActive()) << c.name << ": gone from the moment of Destroy";
        Frames(8, 0.1);  // the object is freed at the end of the first of these frames
        Strings expected{"fade.start@" + std::to_string(first + 1)};
        // Only a bound child leaves its sequence running to a normal end. A bound sequence stops
        // as a whole, with no "s.end" and with y short of 1.
        if (c.inSequence && !c.bindSequence) {
            expected.push_back("s.end@" + std::to_string(first + 6));
            EXPECT_EQ(y, 1.f) << c.name;
        }
        EXPECT_EQ(events, expected) << c.name;
        EXPECT_EQ(Tweens().ActiveCount(), 0u) << c.name;
    }
}

TEST_F(TweenManagerTest, KillByTargetStopsOnlyThatTargetsTopLevelTweens) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completing" : "not completing");
        // A new engine for each pass keeps tweens left from the first pass out of the second one's
        // counts.
        engine::Engine local;
        auto& mine = local.CreateObject("mine");
        auto& other = local.CreateObject("other");
        std::vector<std::string> ended;
        float own = 0, ownInSequence = 0, others = 0, unbound = 0, nested = 0;
        auto tween = [&](float& v, const char* name) {
            return local.Tweens()
                .To([&v] { return v; }, [&v](float value) { v = value; }, 10.f, 1.0)
                .SetEase(Ease::Linear)
                .OnComplete([&ended, name] { ended.push_back(name); });
        };
        tween(own, "own").SetTarget(&mine);
        local.Tweens().CreateSequence().Append(tween(ownInSequence, "sequence")).SetTarget(&mine);
        tween(others, "others").SetTarget(&other);
        tween(unbound, "unbound");
        // Inside a sequence the tween belongs to its sequence, whatever its target.
        local.Tweens().CreateSequence().Append(tween(nested, "nested").SetTarget(&mine));
        local.Step(0.5);

        // The two are the single tween and the sequence, each bound to mine. The nested tween has
        // the same target but isn't counted, because its unbound sequence owns it. At 0.5 s of a
        // linear 0 -> 10 move, a plain kill leaves 5 and a completing kill jumps to 10 and fires
        // OnComplete.
        EXPECT_EQ(local.Tweens().Kill(&mine, complete), 2);
        const float stopped = complete ? 10.f : 5.f;
        EXPECT_FLOAT_EQ(own, stopped);
        EXPECT_FLOAT_EQ(ownInSequence, stopped);
        EXPECT_EQ(ended, (complete ? Strings{"own", "sequence"} : Strings{}));
        EXPECT_EQ(local.Tweens().Kill(&mine), 0) << "nothing left to stop";

        // Brings the total to 1 s, so the tweens that were not killed reach 10 while the stopped
        // ones keep their values.
        local.Step(0.5);
        EXPECT_FLOAT_EQ(own, stopped);
        EXPECT_FLOAT_EQ(others, 10);
        EXPECT_FLOAT_EQ(unbound, 10);
        EXPECT_FLOAT_EQ(nested, 10);
    }
}

TEST_F(TweenManagerTest, KillAllStopsEverythingWithoutCallbacks) {
    TweenOf(x, 10, 1.0).OnComplete(Mark("x.end"));
    Tweens().CreateSequence().Append(TweenOf(y, 10, 1.0)).OnComplete(Mark("s.end"));
    Frames(1, 0.1);
    const float xBefore = x, yBefore = y;
    // Counts top-level entries: the tween of x and the sequence. The tween of y is part of the
    // sequence and adds nothing.
    EXPECT_EQ(Tweens().KillAll(), 2);
    // Two seconds is twice the length of either tween, long enough for a survivor to move its
    // value or log its end.
    Frames(20, 0.1);
    EXPECT_EQ(x, xBefore);
    EXPECT_EQ(y, yBefore);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Tweens().ActiveCount(), 0u);
}

}  // namespace
