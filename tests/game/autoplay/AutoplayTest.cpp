// Autoplay over a chat tab: it answers only through a tap that reaches the answer's
// button, so a choice covered by something else waits, as it would for a player.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/Autoplay.h"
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

}  // namespace
}  // namespace quorvel::testing
