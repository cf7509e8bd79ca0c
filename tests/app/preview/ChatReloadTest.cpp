// Showing the running conversation again over replaced tables: lines of nodes that left
// the story go, and a story stopped by a fault walks on once its tables are fixed.

#include "app/preview/ChatReload.h"

#include <gtest/gtest.h>

#include "tests/game/story/StoryFixture.h"

namespace quorvel::testing {
namespace {

class ChatReloadTest : public StoryTest {};

TEST_F(ChatReloadTest, AStoryStoppedAtAMissingSuccessorWalksOnOnceItIsThere) {
    Node(101, NodeType::NormalDialogue, 102, 0.5, "mirel", NodePos::Left, "Who is there?");
    StartAt(101);
    RunUntilLines(2);
    ui.StepSeconds(1);
    ASSERT_TRUE(chat->StoryHalted());

    Node(102, NodeType::NormalDialogue, 0, 0.5, "mirel", NodePos::Left, "Only the fog.");
    const preview::ChatReloadResult result = preview::ReloadChat(*chat);
    EXPECT_TRUE(result.Resumed);
    EXPECT_EQ(result.Kept, 2);
    RunUntilLines(3, 5);
    EXPECT_EQ(Lines(), (std::vector<std::int32_t>{-101, 101, 102}));
    EXPECT_FALSE(chat->StoryHalted());
}

TEST_F(ChatReloadTest, LinesOfNodesThatLeftTheStoryGoAndTheRestStays) {
    Node(101, NodeType::NormalDialogue, 102, 0.5, "mirel");
    Node(102, NodeType::NormalDialogue, 103, 0.5, "tobin");
    Node(103, NodeType::Selection, 0, 0.5, "saffa", NodePos::Right, "Go/Stay");
    StartAt(101);
    RunUntilLines(5);
    ASSERT_EQ(GameData::Data_ID(), 103);

    // The writer took Tobin's line out (and led Mirel's to the choice).
    Table::ChatData.Clear();
    Node(101, NodeType::NormalDialogue, 103, 0.5, "mirel");
    Node(103, NodeType::Selection, 0, 0.5, "saffa", NodePos::Right, "Go/Stay");
    const preview::ChatReloadResult result = preview::ReloadChat(*chat);
    EXPECT_EQ(result.Node, 103);
    EXPECT_EQ(result.Dropped, 2);
    EXPECT_FALSE(result.NodeMissing);
    EXPECT_FALSE(result.Resumed);
    EXPECT_EQ(Lines(), (std::vector<std::int32_t>{-101, 101, 103}));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "has no record"));
}

}  // namespace
}  // namespace quorvel::testing
