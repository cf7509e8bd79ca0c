/*
 * Tests routines, which are coroutines owned by a component and resumed by the engine's frame
 * steps. Starting one runs it at once to its first wait, and later steps carry it on. The recorder
 * notes each event with the frame number, so the tests check both the order and the exact frame.
 * They cover waits for a frame, a time or a condition, waiting for another routine, and the ways a
 * routine ends: finishing, being stopped, losing its owner or throwing.
 */
#include "engine/routine/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// A component that records what its routines did, frame by frame.
class Recorder : public Component {
public:
    std::vector<std::string> Events;
    void Note(const std::string& what) {
        // The frame number is part of the text, as in "begin@0", so a routine resumed a frame
        // early or late fails the comparison.
        Events.push_back(what + "@" + std::to_string(GetEngine().GetTime().FrameCount));
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // Must stay the first member: the two references below are set up from it, in the order of
    // declaration.
    Engine engine;
    GameObject& object = engine.CreateObject("owner");
    Recorder& recorder = object.AddComponent<Recorder>();

    void Steps(int count, double dt = 1.0 / 60) {
        for (int i = 0; i < count; ++i) engine.Step(dt);
    }
};

TEST_F(RoutineTest, StartingRunsUpToTheFirstWaitAndAnyWaitResumesOnALaterFrame) {
    // The lambda takes the recorder as a parameter and captures nothing. Parameters are kept in
    // the coroutine's own frame across waits, while captures would stay in the lambda object and
    // be lost if that went first. What a reference parameter refers to must still outlive the
    // routine.
    auto body = [](Recorder& r) -> Routine {
        r.Note("begin");
        co_await WaitForFrame{};
        r.Note("after frame");
        co_await WaitForSeconds{0};
        r.Note("after zero seconds");
    };
    recorder.StartRoutine(body(recorder));
    EXPECT_EQ(recorder.Events, (std::vector<std::string>{"begin@0"}));
    Steps(2);
    EXPECT_EQ(recorder.Events, (std::vector<std::string>{"begin@0", "after frame@1", "after zero seconds@2"}));
}

// One timed wait and the frame it should end on. With 0.25 seconds at steps of 0.1, the time
// passed is 0.1, 0.2 and then 0.3, so the third frame is the first to reach it. At half time scale
// a step of 0.1 counts as 0.05, so one second takes 20 frames.
struct TimedWaitCase {
    const char* Name;
    double Seconds;
    double DeltaTime;
    double TimeScale;
    int ResumeFrame;  // counted from the frame that started the wait
};

class TimedWaitTest : public RoutineTest, public ::testing::WithParamInterface<TimedWaitCase> {};

TEST_P(TimedWaitTest, ResumesOnTheFirstFrameThatReachesTheWait) {
    const TimedWaitCase& c = GetParam();
    engine.SetTimeScale(c.TimeScale);
    Steps(3, c.DeltaTime);  // start mid-run, not at time 0
    // Stays at -1 if the routine does not resume at all, which no case expects.
    int resumedAt = -1;
    auto body = [](Engine& e, double seconds, int& resumed) -> Routine {
        auto start = e.GetTime().FrameCount;
        co_await WaitForSeconds{seconds};
        resumed = static_cast<int>(e.GetTime().FrameCount - start);
    };
    recorder.StartRoutine(body(engine, c.Seconds, resumedAt));
    // Two frames more than needed, so a wait that ends slightly late shows by how much instead of
    // leaving -1.
    Steps(c.ResumeFrame + 2, c.DeltaTime);
    EXPECT_EQ(resumedAt, c.ResumeFrame);
}

// Some cases sit right on a rounding edge: ten doubles of 0.1 added up from zero come to just
// under 1.0, yet a second at 10 frames per second has to end on frame 10, not 11.
INSTANTIATE_TEST_SUITE_P(Waits, TimedWaitTest,
                         ::testing::Values(TimedWaitCase{"TenthAt60Fps", 0.1, 1.0 / 60, 1, 6},
                                           TimedWaitCase{"SecondAt60Fps", 1.0, 1.0 / 60, 1, 60},
                                           TimedWaitCase{"SecondAt10Fps", 1.0, 0.1, 1, 10},
                                           TimedWaitCase{"OvershootsToNextFrame", 0.25, 0.1, 1, 3},
                                           TimedWaitCase{"HalfTimeScale", 1.0, 0.1, 0.5, 20},
                                           TimedWaitCase{"ZeroSeconds", 0.0, 0.1, 1, 1}),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST_F(RoutineTest, WaitUntilIsTestedOncePerFrameFromTheNextFrame) {
    int tests = 0;
    bool ready = true;
    bool done = false;
    auto body = [](int& t, bool& r, bool& d) -> Routine {
        // The condition captures the coroutine's parameters by reference. They live in its frame,
        // which stays in place while it is suspended.
        co_await WaitUntil{[&] {
            ++t;
            return r;
        }};
        d = true;
    };
    recorder.StartRoutine(body(tests, ready, done));
    // The condition is already true here, so a test at the moment of waiting would have counted
    // one and let the routine pass at once.
    EXPECT_EQ(tests, 0);
    ready = false;
    Steps(3);
    EXPECT_EQ(tests, 3);
    EXPECT_FALSE(done);
    ready = true;
    Steps(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(tests, 4);
}

// Used both as an awaited child and as a routine of its own. With zero frames it does not suspend
// at all and ends within the call that starts it.
Routine Child(Recorder& r, int frames) {
    r.Note("child begin");
    for (int i = 0; i < frames; ++i) co_await WaitForFrame{};
    r.Note("child end");
}

TEST_F(RoutineTest, AwaitingAChildResumesTheParentInTheFrameTheChildEnds) {
    auto parent = [](Recorder& r) -> Routine {
        co_await Child(r, 2);
        r.Note("parent after waiting");
        co_await Child(r, 0);  // ends at once: the parent carries on without a wait
        r.Note("parent after instant child");
    };
    recorder.StartRoutine(parent(recorder));
    // The first child ends on frame 2, and all that follows, the second child included, happens in
    // that same frame. The third step shows that nothing more is recorded.
    Steps(3);
    EXPECT_EQ(recorder.Events,
              (std::vector<std::string>{"child begin@0", "child end@2", "parent after waiting@2", "child begin@2",
                                        "child end@2", "parent after instant child@2"}));
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutine) {
    // Unlike a child awaited directly, this one is started on its own and the parent joins it
    // through the handle. It waits three frames, so the parent goes on in frame 3.
    RoutineHandle child = recorder.StartRoutine(Child(recorder, 3));
    auto parent = [](Recorder& r, RoutineHandle h) -> Routine {
        co_await h;
        r.Note("joined");
    };
    recorder.StartRoutine(parent(recorder, child));
    Steps(4);
    EXPECT_TRUE(child.IsFinished());
    EXPECT_EQ(recorder.Events.back(), "joined@3");
}

// Counts its live instances, so a test sees the routine's frame being freed.
struct Guard {
    int& Live;
    explicit Guard(int& live) : Live(live) { ++Live; }
    ~Guard() { --Live; }
};

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutinesAndFreesThem) {
    int live = 0;
    int resumed = 0;
    auto body = [](int& l, int& r) -> Routine {
        // The loop below has no end, so this guard can be destroyed only when the coroutine's
        // frame is freed. That makes the live count a check for leaked frames.
        Guard guard(l);
        for (;;) {
            co_await WaitForFrame{};
            ++r;
        }
    };
    RoutineHandle handle = recorder.StartRoutine(body(live, resumed));
    Steps(2);
    EXPECT_EQ(resumed, 2);
    EXPECT_EQ(live, 1);
    engine.Destroy(object);
    Steps(3);
    EXPECT_EQ(resumed, 2);
    EXPECT_EQ(live, 0);
    EXPECT_FALSE(handle.IsRunning());
    // Neither running nor finished: a routine cut off with its owner is told apart from one that
    // reached its end.
    EXPECT_FALSE(handle.IsFinished());
}

TEST_F(RoutineTest, ARoutineCannotStartOnADestroyedOwner) {
    Debug::Capture capture;
    engine.Destroy(recorder);
    // Child(...) creates the coroutine before StartRoutine can refuse it. The empty event list
    // below shows that creating it runs none of its body; that is left to starting it.
    RoutineHandle handle = recorder.StartRoutine(Child(recorder, 1));
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_TRUE(recorder.Events.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "cannot start"));
}

TEST_F(RoutineTest, StoppingAWaitedRoutineLetsTheWaiterGoOn) {
    RoutineHandle child = recorder.StartRoutine(Child(recorder, 100));
    auto parent = [](Recorder& r, RoutineHandle h) -> Routine {
        co_await h;
        r.Note("went on");
    };
    recorder.StartRoutine(parent(recorder, child));
    Steps(1);
    // The frame count is 1 at this point. The waiter's note says 2, so it is resumed by the next
    // step and not from inside Stop.
    child.Stop();
    Steps(1);
    EXPECT_EQ(recorder.Events.back(), "went on@2");
}

TEST_F(RoutineTest, ARoutineThatStopsItselfIsNotResumed) {
    RoutineHandle self;
    int after = 0;
    auto body = [](RoutineHandle& h, int& a) -> Routine {
        // This wait is needed before the handle is used: the body first runs inside StartRoutine,
        // before its result has been assigned to self.
        co_await WaitForFrame{};
        h.Stop();
        co_await WaitForFrame{};
        ++a;
    };
    self = recorder.StartRoutine(body(self, after));
    Steps(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AnErrorInsideARoutineIsLoggedAndEndsOnlyThatRoutine) {
    Debug::Capture capture;
    auto failing = []() -> Routine {
        // Waiting first makes the error arise during a step instead of in StartRoutine, so the
        // test shows that it does not escape from the engine's step.
        co_await WaitForFrame{};
        throw std::runtime_error("broken table");
    };
    recorder.StartRoutine(failing());
    RoutineHandle other = recorder.StartRoutine(Child(recorder, 2));
    Steps(3);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "broken table"));
    EXPECT_TRUE(other.IsFinished());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(RoutineTest, AWaitMayHoldAConditionThatOwnsItsState) {
    bool done = false;
    auto body = [](bool& d) -> Routine {
        auto counter = std::make_shared<int>(0);
        // The count is behind a shared pointer, so copies of the condition all add to the same
        // number. It is tested once per frame, reading 1, 2 and 3, so the wait ends on the third
        // step.
        auto third = [counter] { return ++*counter >= 3; };
        co_await WaitUntil{third};
        d = true;
    };
    recorder.StartRoutine(body(done));
    Steps(2);
    EXPECT_FALSE(done);
    Steps(1);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace engine
