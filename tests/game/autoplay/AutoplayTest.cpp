// Autoplay over a chat tab: it answers only through a tap that reaches the answer's
// button, so a choice covered by something else waits, as it would for a player.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/Autoplay.h"
#include "game/widgets/SaveProblemNotice.h"
#include "game/widgets/UIPopupMessage.h"
#include "game/widgets/UISingleButtonMessage.h"
#include "tests/game/story/StoryFixture.h"

namespace quorvel::testing {
namespace {

class AutoplayTest : public StoryTest {
protected:
    std::vector<std::string> reported;

    void Play(Autoplay& autoplay, double seconds) {
        const double end = Now() + seconds;
        while (Now() < end && !autoplay.Finished()) {
            ui.Step();
            autoplay.AfterFrame();
        }
    }
};

TEST_F(AutoplayTest, ACoveredChoiceWaitsAndTheUncoveredOneIsAnsweredByThePolicy) {
    ChatData& choice = Node(101, NodeType::Selection, 0, 0.5, "", NodePos::Right, "Go/Stay");
    choice.Sel01_NextIndex_Suc = choice.Sel01_NextIndex_Fail = 102;
    choice.Sel02_NextIndex_Suc = choice.Sel02_NextIndex_Fail = 103;
    Node(102, NodeType::NormalDialogue, 0, 1, "mirel", NodePos::Left, "You went.");
    Node(103, NodeType::NormalDialogue, 0, 1, "mirel", NodePos::Left, "You stayed.");
    Text(900, "Mirel");
    StartAt(101);
    RunUntilLines(1);

    // A full-screen panel over the chat takes every tap.
    engine::GameObject& cover = engine.CreateObject("Cover", canvas);
    engine::RectTransform& rect = engine::RectTransform::Ensure(cover);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    cover.AddComponent<engine::Image>().RaycastTarget = true;

    Autoplay autoplay(engine, *AutoplayPolicy::Parse("second"), AutoplayEvent::Stop,
                      [this](const std::string& line) { reported.push_back(line); });
    Play(autoplay, 3);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(GameData::Data_ID(), 101);

    engine.Destroy(cover);
    Play(autoplay, 5);
    EXPECT_EQ(reported, (std::vector<std::string>{"> answer 2: Stay", "103 left Mirel: You stayed.", "-- reached stop"}));
    EXPECT_TRUE(autoplay.Finished());
    EXPECT_TRUE(autoplay.Reached());
}

// A save problem's message over the screens is pressed, printed as a screen line, and
// the run goes on; left alone, it would cover every tap the run needs.
TEST_F(AutoplayTest, ASaveProblemMessageIsPressedPrintedAndTheRunGoesOn) {
    RegisterPopupComponents();
    Node(101, NodeType::NormalDialogue, 102, 1, "mirel", NodePos::Left, "Still here.");
    ChatData& choice = Node(102, NodeType::Selection, 0, 0.5, "", NodePos::Right, "Go/Stay");
    choice.Sel01_NextIndex_Suc = choice.Sel01_NextIndex_Fail = 103;
    choice.Sel02_NextIndex_Suc = choice.Sel02_NextIndex_Fail = 103;
    Node(103, NodeType::NormalDialogue, 0, 1, "mirel", NodePos::Left, "You went.");
    Text(900, "Mirel");
    Text(SaveProblemNotice::NotSavedText, "Your progress could not be saved.");
    Text(SaveProblemNotice::OkText, "OK");
    SaveProblemNotice::Listen();
    canvas->AddComponent<SaveProblemNotice>();
    SaveProblemNotice::Hear({engine::SaveNoticeKind::WriteFailed, "Data.txt", "full"});
    StartAt(101);

    Autoplay autoplay(engine, *AutoplayPolicy::Parse("first"), AutoplayEvent::Stop,
                      [this](const std::string& line) { reported.push_back(line); });
    Play(autoplay, 10);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.front(), "== message: Your progress could not be saved.");
    EXPECT_EQ(reported.back(), "-- reached stop");
    EXPECT_EQ(engine.FindComponent<UISingleButtonMessage>(), nullptr);
    GameData::Store().SetListener(nullptr);
}

}  // namespace
}  // namespace quorvel::testing
