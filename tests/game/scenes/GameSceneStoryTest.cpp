// The game scene with its real chat tab: entering a game in progress runs the story
// from the saved node into the conversation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/FrameBuffer.h"
#include "engine/ui/Screen.h"

#include "game/story/ChatViewUIController.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace quorvel::testing {
namespace {

class GameSceneStoryTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        RegisterShellComponents();  // the real tabs, the chat included
    }

    static void Node(std::int32_t id, std::int32_t next) {
        ChatData node;
        node.Num = id;
        node.NodeType = TagManager::Table::Tag::NodeType::NormalDialogue;
        node.Thumbnail = "mirel";
        node.Name = 8003;
        node.Sel01_NextIndex_Suc = next;
        node.Sel01_NextIndex_Fail = next;
        node.Delay = 1;
        Table::ChatData.TryAdd(id, std::move(node));
    }
};

TEST_F(GameSceneStoryTest, EnteringAGameInProgressShowsTheStoryFromTheSavedNode) {
    EnglishTexts();
    Start();
    RunUntilTouchable();
    DayTables();
    Node(10000105, 10000106);
    Node(10000106, 0);
    ASSERT_TRUE(GameData::Data_ID_Save(10000105));
    ASSERT_TRUE(harness.Click("LoadingScene/TouchArea"));
    StepUntilGameSceneSetUp();
    harness.StepSeconds(6);

    ChatViewUIController* chat = ChatViewUIController::Instance.Get();
    ASSERT_NE(chat, nullptr);
    // One name line for the speaker's run, then both messages; the story stops at the last.
    ASSERT_EQ(chat->chatData.size(), 3u);
    EXPECT_TRUE(chat->chatData[0].ISNAMENODE);
    EXPECT_EQ(chat->chatData[1].ID, 10000105);
    EXPECT_EQ(chat->chatData[2].ID, 10000106);
    EXPECT_EQ(GameData::Data_ID(), 10000106);
    if (const char* shots = std::getenv("QUORVEL_SCREENSHOT_DIR")) {
        EXPECT_TRUE(harness.Screenshot(std::string(shots) + "/game-chat-running.png"));
    }
}

// Once the story waits and nothing moves, every frame is the same frame to the byte: a
// screenshot taken at any moment of it is the same picture. In a wide window, whose
// scale is no simple fraction of the layout's.
TEST_F(GameSceneStoryTest, AnIdleChatDrawsTheSameFrameAgainToTheByte) {
    engine::Screen wide;
    wide.Width = 1800;
    wide.Height = 900;
    wide.SafeArea = {0, 0, 1800, 900};
    harness.Backend().SetScreen(wide);
    EnglishTexts();
    Start();
    RunUntilTouchable();
    DayTables();
    Node(10000105, 10000106);
    Node(10000106, 0);
    ASSERT_TRUE(GameData::Data_ID_Save(10000105));
    ASSERT_TRUE(harness.Click("LoadingScene/TouchArea"));
    StepUntilGameSceneSetUp();
    harness.StepSeconds(8);
    auto frame = [&] {
        const engine::FrameBuffer& drawn = harness.Backend().Render();
        return std::vector<std::uint8_t>(drawn.Data(), drawn.Data() + static_cast<std::size_t>(drawn.Width()) * drawn.Height() * 4);
    };
    const std::vector<std::uint8_t> first = frame();
    for (int i = 0; i < 120; ++i) {
        harness.Step();
        const std::vector<std::uint8_t> next = frame();
        std::size_t differing = 0;
        for (std::size_t at = 0; at < first.size(); at += 4) {
            if (!std::equal(first.begin() + static_cast<std::ptrdiff_t>(at), first.begin() + static_cast<std::ptrdiff_t>(at + 4),
                            next.begin() + static_cast<std::ptrdiff_t>(at))) {
                ++differing;
            }
        }
        ASSERT_EQ(differing, 0u) << "pixels differ " << i + 1 << " frames later";
    }
}

}  // namespace
}  // namespace quorvel::testing
