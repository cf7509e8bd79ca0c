/*
 * Plays keyframed animations on an object built from a JSON prefab and checks the values, events
 * and log that result. The fixture registers the event receiver, writes the prefab and
 * instantiates it under a canvas. The tests then fire triggers by name, step the UI by hand and
 * read the animated child.
 */
#include "engine/ui/Animator.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Image.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

// Receives the animation's event.
class CreditRoll final : public Component {
public:
    int Ended = 0;
    void OnAnimationEnd() { ++Ended; }
};

// Each key is a pair of time and value. The Alpha track has its last key at 0.5 s, well before the
// animation ends, which shows that a track holds its final value.
constexpr const char* kRoll = R"({
  "Name": "Roll",
  "Components": [
    { "Type": "CreditRoll" },
    { "Type": "Animator", "Animations": [
      { "Name": "EndCredit", "Length": 2,
        "Tracks": [ { "Target": "Lines", "Property": "AnchoredPosition", "Keys": [[0, [0, -1000]], [2, [0, 1000]]] },
                    { "Target": "Lines", "Property": "Alpha", "Keys": [[0, 0], [0.5, 1]] } ],
        "Events": [ { "Time": 2, "Target": "", "Component": "CreditRoll", "Method": "OnAnimationEnd" } ] },
      { "Name": "Spin", "Loop": true, "Length": 1,
        "Tracks": [ { "Target": "Lines", "Property": "Scale", "Keys": [[0, [1, 1]], [1, [2, 2]]] } ] } ] }
  ],
  "Children": [ { "Name": "Lines", "Components": [ { "Type": "Image" } ] } ]
})";

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // The prefab names this type and its method as strings, so they must be registered before
        // Instantiate runs.
        ComponentRegistry::Global().Register<CreditRoll>("CreditRoll").Method("OnAnimationEnd", &CreditRoll::OnAnimationEnd);
        folder.Write("Prefabs/Roll.json", kRoll);
        roll = Instantiate(engine, "Prefabs/Roll", &canvas);
        animator = roll->GetComponent<Animator>();
        lines = RectTransform::Of(*roll->Find("Lines"));
    }
    testing::ResourceFolder folder;
    UiHarness ui;
    // Members are initialised in declaration order: ui must come before this reference, and the
    // canvas after it.
    Engine& engine = ui.GetEngine();
    GameObject& canvas = testing::MakeCanvas(engine);
    GameObject* roll = nullptr;
    Animator* animator = nullptr;
    RectTransform* lines = nullptr;
};

TEST_F(AnimatorTest, ATriggerPlaysTheNamedAnimationAndItsEventOnce) {
    ui.Step();
    animator->SetTrigger("EndCredit");
    // The first keys are applied by the trigger itself, before any step.
    EXPECT_EQ(lines->AnchoredPosition().Y, -1000);
    // One second is half of the 2 s track, midway between -1000 and 1000.
    ui.Step(60, 1.0 / 60);
    EXPECT_NEAR(lines->AnchoredPosition().Y, 0, 0.01f);
    EXPECT_FLOAT_EQ(roll->Find("Lines")->GetComponent<Image>()->GetColor().A, 1);
    EXPECT_EQ(roll->GetComponent<CreditRoll>()->Ended, 0);
    ui.Step(60, 1.0 / 60);
    EXPECT_FLOAT_EQ(lines->AnchoredPosition().Y, 1000);
    EXPECT_EQ(roll->GetComponent<CreditRoll>()->Ended, 1);
    EXPECT_FALSE(animator->IsPlaying());
    // A further second after the end shows that the event isn't sent again.
    ui.Step(60, 1.0 / 60);
    EXPECT_EQ(roll->GetComponent<CreditRoll>()->Ended, 1);
}

TEST_F(AnimatorTest, LoopingAnimationsWrapAndUnknownTriggersAreLogged) {
    ui.Step();
    animator->SetTrigger("Spin");
    // 90 frames make 1.5 s, which wraps to 0.5 s in the 1 s loop and gives a scale of 1.5.
    ui.Step(90, 1.0 / 60);
    EXPECT_NEAR(lines->LocalScale().X, 1.5f, 0.01f);
    EXPECT_TRUE(animator->IsPlaying());
    Debug::Capture capture;
    animator->SetTrigger("Dance");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Dance"));
    EXPECT_EQ(animator->Current(), "Spin");
}

}  // namespace
}  // namespace engine
