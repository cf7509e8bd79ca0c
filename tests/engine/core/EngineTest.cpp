/*
 * Drives an Engine one Step at a time and compares what its components report with exact expected
 * journals. Probe and the classes derived from it append hook names to a vector shared by the
 * test, so the order of entries is the order of delivery across objects. Those tests clear the
 * journal after setup when only later hooks matter. The last part runs one parameterised test over
 * a table of routines, tweens and components, checking how long the engine says it can go without
 * a frame.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Writes each hook it receives into a shared journal.
class Probe : public Component {
public:
    // The journal is kept by reference, so it must outlive the probe. With a tag, entries read
    // "tag:hook", which tells several probes in one journal apart; with an empty tag they are the
    // bare hook name.
    explicit Probe(std::vector<std::string>& journal, std::string tag = "") : journal_(journal), tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const std::string& hook) { journal_.push_back(tag_.empty() ? hook : tag_ + ":" + hook); }
    std::vector<std::string>& journal_;
    std::string tag_;
};

class EngineTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the engine, which reports to it while shutting down
    // Members are destroyed in reverse order of declaration, so swapping these two would leave
    // probes writing their last hooks into a vector that is already gone.
    Engine engine;
};

TEST_F(EngineTest, HooksRunInLifecycleOrder) {
    GameObject& object = engine.CreateObject("object");
    // Awake and OnEnable are delivered inside this call; Start waits for the first Step.
    object.AddComponent<Probe>(journal);
    engine.Step(0.1);
    engine.Pause(true);
    engine.Pause(false);
    engine.Destroy(object);
    engine.Step(0.1);  // destroyed during no frame's Update: no Update or LateUpdate now
    // The probe is already destroyed by now, so the journal gets no "Quit" entry and only the
    // request flag shows the call.
    engine.Quit();
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "Pause",
                                                 "Resume", "OnDisable", "OnDestroy"}));
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(EngineTest, DestroyedObjectsReadAsGoneAtOnceAndAreFreedAtTheEndOfTheFrame) {
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child", &parent);
    Probe& probe = child.AddComponent<Probe>(journal);
    // A Ref does not keep its target alive: it reads as empty from the moment of Destroy, even
    // though the engine holds the object until the end of the frame.
    Ref<GameObject> parentRef(&parent);
    Ref<Probe> probeRef(&probe);
    // Drops the Awake and OnEnable that adding the probe caused, leaving only the teardown hooks
    // to compare.
    journal.clear();

    engine.Destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(probeRef);  // children and their components go with their parent
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(engine.RootCount(), 1u);  // still held until the frame ends
    engine.Step(0.1);
    EXPECT_EQ(engine.RootCount(), 0u);
    EXPECT_EQ(journal, (std::vector<std::string>{"OnDisable", "OnDestroy"}));
}

TEST_F(EngineTest, AComponentAddedDuringAFrameStartsOnTheNextFrame) {
    GameObject& object = engine.CreateObject("object");
    struct Spawner : Component {
        std::vector<std::string>* Journal = nullptr;
        bool Spawned = false;
        void Update() override {
            // Without this guard the second Step would add another probe, and its Awake and
            // OnEnable would show up in the second journal.
            if (Spawned) return;
            Spawned = true;
            GetGameObject().AddComponent<Probe>(*Journal, "late");
        }
    };
    // The pointer is set after the component's Awake and OnEnable have passed, which works because
    // only Update reads it.
    object.AddComponent<Spawner>().Journal = &journal;
    engine.Step(0.1);
    // The new component misses the whole of the frame it was made in, LateUpdate included,
    // although that walk comes after its creation.
    EXPECT_EQ(journal, (std::vector<std::string>{"late:Awake", "late:OnEnable"}));
    engine.Step(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"late:Awake", "late:OnEnable", "late:Start", "late:Update",
                                                 "late:LateUpdate"}));
}

TEST_F(EngineTest, ActivityChangesReachComponentsBelowAndInactiveOnesAreSkipped) {
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child", &parent);
    child.AddComponent<Probe>(journal, "child");
    journal.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    engine.Step(0.1);
    child.SetActive(false);  // already inactive in the hierarchy: nothing delivered
    // Delivers nothing, because child is by now switched off itself; the one OnEnable in the
    // journal comes from the next call, when both flags are on.
    parent.SetActive(true);
    child.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:OnDisable", "child:OnEnable"}));
}

// Runs an action in its Update, then notes the Update.
class Switcher : public Probe {
public:
    Switcher(std::vector<std::string>& journal, std::string tag, std::function<void()> action)
        : Probe(journal, std::move(tag)), action_(std::move(action)) {}
    void Update() override {
        // The action runs before the note, so hooks it triggers come first in the journal: an
        // object that switches itself off here reports OnDisable and then still finishes its
        // Update.
        if (action_) action_();
        Probe::Update();
    }

private:
    std::function<void()> action_;
};

// The frame walks only what is active, yet objects that change activity during a walk
// are met as a walk over every component would meet them: in creation order, checked
// when their turn comes.
TEST_F(EngineTest, ActivityChangedDuringTheFrameIsSeenWhenEachComponentsTurnComes) {
    GameObject& early = engine.CreateObject("early");
    GameObject& self = engine.CreateObject("self");
    GameObject& later = engine.CreateObject("later");
    GameObject& last = engine.CreateObject("last");
    bool shuffle = false;
    early.AddComponent<Probe>(journal, "early");
    self.AddComponent<Switcher>(journal, "self", [&] {
        if (!shuffle) return;
        early.SetActive(true);   // its turn has passed: it waits for the next frame
        later.SetActive(true);   // its turn is still to come
        last.SetActive(false);   // left before its turn
        self.SetActive(false);   // leaves during its own Update
    });
    later.AddComponent<Probe>(journal, "later");
    last.AddComponent<Probe>(journal, "last");
    // Gets every Start out of the way while all four objects are active, so that the later
    // journals hold only activity changes and frame hooks.
    engine.Step(0.1);
    early.SetActive(false);
    later.SetActive(false);
    shuffle = true;
    journal.clear();
    engine.Step(0.1);
    // The LateUpdate walk begins afresh after the Update walk, so early, enabled too late for its
    // Update, still gets a LateUpdate in the same frame. self and last are inactive by then and
    // get none.
    EXPECT_EQ(journal, (std::vector<std::string>{"early:OnEnable", "later:OnEnable", "last:OnDisable", "self:OnDisable",
                                                 "self:Update", "later:Update", "early:LateUpdate",
                                                 "later:LateUpdate"}));
    shuffle = false;
    journal.clear();
    self.SetActive(true);
    // Destroyed before the frame, later gets neither Update nor LateUpdate, and its OnDisable and
    // OnDestroy come after every LateUpdate. last is still inactive from the frame before and
    // stays silent.
    engine.Destroy(later);
    engine.Step(0.1);
    EXPECT_EQ(journal, (std::vector<std::string>{"self:OnEnable", "early:Update", "self:Update", "early:LateUpdate",
                                                 "self:LateUpdate", "later:OnDisable", "later:OnDestroy"}));
}

// Runs an action in its OnEnable, after noting it.
class EnableHook : public Probe {
public:
    EnableHook(std::vector<std::string>& journal, std::string tag, std::function<void()> action)
        : Probe(journal, std::move(tag)), action_(std::move(action)) {}
    void OnEnable() override {
        // Noted before the action runs, so the journal shows this OnEnable ahead of whatever the
        // action sets off.
        Probe::OnEnable();
        if (action_) action_();
    }

private:
    std::function<void()> action_;
};

// An activity refresh works out each object's state from its parent's; a hook that
// changes an active flag or a parent on the way must be seen by what is walked after it.
TEST_F(EngineTest, AHookThatChangesActivityDuringARefreshIsSeenByTheRestOfIt) {
    struct Case {
        const char* name;
        // Called once, from the OnEnable of first, while root's activation is still on its way to
        // second.
        std::function<void(GameObject& root, GameObject& first, GameObject& second, GameObject& elsewhere)> hook;
        std::vector<std::string> expected;
    };
    // In no case may second report anything: by the time the refresh reaches it, it is inactive
    // through its root, its own flag or its new parent. In the first case the hook also starts a
    // refresh within the refresh, which switches first off again before the outer one goes on.
    const std::vector<Case> cases = {
        {"the root switched off again",
         [](GameObject& root, GameObject&, GameObject&, GameObject&) { root.SetActive(false); },
         {"first:OnEnable", "first:OnDisable"}},
        {"a later sibling switched off", [](GameObject&, GameObject&, GameObject& second, GameObject&) { second.SetActive(false); },
         {"first:OnEnable"}},
        {"a later sibling moved under an inactive object",
         [](GameObject&, GameObject&, GameObject& second, GameObject& elsewhere) { second.SetParent(&elsewhere); },
         {"first:OnEnable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the block that holds the engine, so it is still there for hooks
        // delivered while that engine shuts down.
        std::vector<std::string> log;
        {
            Engine local;
            GameObject& elsewhere = local.CreateObject("elsewhere");
            elsewhere.SetActive(false);
            GameObject& root = local.CreateObject("root");
            // Must be off before the components are added. Otherwise first would be enabled on
            // being added, and the hook would be used up before the refresh under test.
            root.SetActive(false);
            GameObject& first = local.CreateObject("first", &root);
            GameObject& second = local.CreateObject("second", &root);
            bool armed = true;
            first.AddComponent<EnableHook>(log, "first", [&] {
                // Lets the hook act only on the first OnEnable; the flag is cleared before the
                // hook runs, so an OnEnable caused by the hook itself could not call it again.
                if (!std::exchange(armed, false)) return;
                c.hook(root, first, second, elsewhere);
            });
            second.AddComponent<Probe>(log, "second");
            log.clear();
            root.SetActive(true);
            EXPECT_EQ(log, c.expected);
            log.clear();
        }
    }
}

TEST_F(EngineTest, FindingComponentsSearchesDepthFirstAndInactiveOnlyOnRequest) {
    GameObject& root = engine.CreateObject("root");
    GameObject& a = engine.CreateObject("a", &root);
    GameObject& b = engine.CreateObject("b", &root);
    GameObject& a1 = engine.CreateObject("a1", &a);
    Probe& deep = a1.AddComponent<Probe>(journal);
    Probe& shallow = b.AddComponent<Probe>(journal);
    // The whole branch under a is searched before b, so the probe on a1 wins although the one on b
    // is nearer the root.
    EXPECT_EQ(engine.FindComponent<Probe>(), &deep);
    // Switching a off hides a1 with it, even though the flag of a1 itself is unchanged.
    a.SetActive(false);
    EXPECT_EQ(engine.FindComponent<Probe>(), &shallow);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(IncludeInactive::Yes), &deep);
    // The path is relative to root and names one child per step, separated by slashes; a step with
    // no match gives null.
    EXPECT_EQ(root.Find("a/a1"), &a1);
    EXPECT_EQ(root.Find("a/missing"), nullptr);
}

TEST_F(EngineTest, SiblingOrderCanBeChangedAndReparentingKeepsTheObject) {
    GameObject& root = engine.CreateObject("root");
    GameObject& first = engine.CreateObject("first", &root);
    GameObject& second = engine.CreateObject("second", &root);
    // Moves first behind second: second takes index 0 and first index 1.
    first.SetAsLastSibling();
    EXPECT_EQ(&root.GetChild(0), &second);
    EXPECT_EQ(first.GetSiblingIndex(), 1u);
    Ref<GameObject> ref(&first);
    // A null parent makes the object a root of its own, which brings the root count to 2. The Ref
    // stays valid because the object is moved, not made anew.
    first.SetParent(nullptr);
    EXPECT_TRUE(ref);
    EXPECT_EQ(root.ChildCount(), 1u);
    EXPECT_EQ(engine.RootCount(), 2u);
}

TEST_F(EngineTest, TheClockAdvancesByTheScaledDeltaTime) {
    // At half speed each step of 0.2 real seconds counts as 0.1, so two steps give a Now of 0.2
    // against an UnscaledNow of 0.4.
    engine.SetTimeScale(0.5);
    engine.Step(0.2);
    engine.Step(0.2);
    EXPECT_EQ(engine.GetTime().FrameCount, 2);
    EXPECT_DOUBLE_EQ(engine.GetTime().Now, 0.2);
    EXPECT_DOUBLE_EQ(engine.GetTime().UnscaledNow, 0.4);
    EXPECT_DOUBLE_EQ(engine.GetTime().DeltaTime, 0.1);
}

// What a backend may sleep through between frames: nothing that is due.
class Ticking : public Component {
public:
    // The request is made anew in every Update, so the engine can never go idle while this
    // component is active.
    void Update() override { GetEngine().WantFrame(); }
};

// Owns the routines of a case.
class Owner : public Component {};

// One row of the table below: what is set up, at which time scale, and the idle time expected
// after one more frame.
struct IdleCase {
    const char* Name;
    // Sets the engine up; the case's routines run on owner.
    std::function<void(Engine&, Component& owner, bool& resumed)> Arrange;
    double TimeScale;
    // Real seconds the engine may wait after the next frame; infinity: as long as it likes.
    double Idle;
};

class IdleSecondsTest : public ::testing::TestWithParam<IdleCase> {};

// The coroutine keeps only a reference to resumed, so the flag must stay alive for as long as the
// routine can still be resumed.
Routine WaitSeconds(double seconds, bool& resumed) {
    co_await WaitForSeconds{seconds};
    resumed = true;
}

Routine WaitFramesForever() {
    for (;;) co_await WaitForFrame{};
}

Routine WaitForNever() {
    // As a named local the lambda lives in the coroutine's frame, and so lasts for the whole wait.
    auto never = [] { return false; };
    co_await WaitUntil{never};
}

// Started before the measured frame, it resumes within that frame and creates the component there,
// too late for its Start to run in it.
Routine MakeAfterAFrame(Engine& engine) {
    co_await WaitForFrame{};
    engine.CreateObject("late").AddComponent<Owner>();
}

TEST_P(IdleSecondsTest, SayHowLongNothingButInputNeedsAFrame) {
    const IdleCase& c = GetParam();
    Engine engine;
    GameObject& object = engine.CreateObject("owner");
    Component& owner = object.AddComponent<Owner>();
    // Runs the owner's own Start, which would otherwise be due and could keep the engine from
    // idling in every case.
    engine.Step(1.0 / 60);
    engine.SetTimeScale(c.TimeScale);
    bool resumed = false;
    c.Arrange(engine, owner, resumed);
    // Uses up part of a wait. At full speed 2 - 0.25 leaves 1.75 seconds; at half speed only 0.125
    // counts, and the remaining 1.875 scaled seconds take 3.75 real ones.
    engine.Step(0.25);
    const double idle = engine.IdleSeconds();
    // Handled apart because the difference of two infinities is NaN, which EXPECT_NEAR would
    // reject.
    if (std::isinf(c.Idle)) {
        EXPECT_TRUE(std::isinf(idle)) << idle;
        return;
    }
    EXPECT_NEAR(idle, c.Idle, 1e-9);
    // With nothing to sleep through there is no wake-up to check; only the two timed waits that
    // make progress go further.
    if (idle <= 0 || resumed) return;
    // Sleeping that long and stepping once reaches the wait, not a frame later; a
    // frame just short of it does not.
    engine.Step(idle * 0.99);
    EXPECT_FALSE(resumed);
    engine.Step(idle * 0.01);
    EXPECT_TRUE(resumed);
}

// The names become part of the test names, so they must be unique and made of letters and digits.
// The two tweens differ only in length: 1 second is still running after the 0.25 step and needs
// every frame, while 0.1 has ended within it and leaves the engine idle.
INSTANTIATE_TEST_SUITE_P(
    Cases, IdleSecondsTest,
    ::testing::Values(
        IdleCase{"Nothing", [](Engine&, Component&, bool&) {}, 1, std::numeric_limits<double>::infinity()},
        IdleCase{"TimedWait", [](Engine&, Component& owner, bool& resumed) { owner.StartRoutine(WaitSeconds(2, resumed)); }, 1, 1.75},
        IdleCase{"TimedWaitAtHalfSpeed",
                 [](Engine&, Component& owner, bool& resumed) { owner.StartRoutine(WaitSeconds(2, resumed)); }, 0.5, 3.75},
        IdleCase{"TimedWaitWhilePaused",
                 [](Engine&, Component& owner, bool& resumed) { owner.StartRoutine(WaitSeconds(2, resumed)); }, 0,
                 std::numeric_limits<double>::infinity()},
        IdleCase{"FrameWait", [](Engine&, Component& owner, bool&) { owner.StartRoutine(WaitFramesForever()); }, 1, 0},
        IdleCase{"ConditionWait", [](Engine&, Component& owner, bool&) { owner.StartRoutine(WaitForNever()); }, 1, 0},
        IdleCase{"Tween",
                 [](Engine& engine, Component&, bool&) { engine.Tweens().To([] { return 0.f; }, [](float) {}, 1.f, 1.0); }, 1, 0},
        IdleCase{"EndedTween",
                 [](Engine& engine, Component&, bool&) { engine.Tweens().To([] { return 0.f; }, [](float) {}, 1.f, 0.1); }, 1,
                 std::numeric_limits<double>::infinity()},
        IdleCase{"AskedInUpdate", [](Engine&, Component& owner, bool&) { owner.GetGameObject().AddComponent<Ticking>(); }, 1, 0},
        IdleCase{"ComponentMadeAfterTheFrame",
                 [](Engine& engine, Component& owner, bool&) {
                     // Made during the last frame, by a routine: its Start is due next frame.
                     owner.StartRoutine(MakeAfterAFrame(engine));
                 },
                 1, 0}),
    [](const ::testing::TestParamInfo<IdleCase>& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace engine
