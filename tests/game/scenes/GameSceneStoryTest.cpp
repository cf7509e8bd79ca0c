// The game scene with its real chat tab: entering a game in progress runs the story
// from the saved node into the conversation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/FrameBuffer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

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
    // Into the game scene saved at the first of two messages, and on for seconds.
    void EnterAtTwoMessages(double seconds) {
        EnglishTexts();
        Start();
        RunUntilTouchable();
        DayTables();
        Node(10000105, 10000106);
        Node(10000106, 0);
        ASSERT_TRUE(GameData::Data_ID_Save(10000105));
        ASSERT_TRUE(harness.Click("LoadingScene/TouchArea"));
        StepUntilGameSceneSetUp();
        harness.StepSeconds(seconds);
    }
    // Shows the game in a window of width × height pixels.
    void SetWindow(int width, int height) {
        engine::Screen screen;
        screen.Width = width;
        screen.Height = height;
        screen.SafeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        harness.Backend().SetScreen(screen);
    }
};

TEST_F(GameSceneStoryTest, EnteringAGameInProgressShowsTheStoryFromTheSavedNode) {
    ASSERT_NO_FATAL_FAILURE(EnterAtTwoMessages(6));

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
    SetWindow(1800, 900);
    ASSERT_NO_FATAL_FAILURE(EnterAtTwoMessages(8));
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

// Every line of the chat (a monologue, a bubble, a system line and a choice, each too
// long for one line) lies inside the window, from a window narrower than 9:21 to a wide
// desktop one, where the chat keeps a readable column 1400 units wide in the middle.
class ChatWindowShapeTest : public GameSceneStoryTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ChatWindowShapeTest, EveryLineOfTheChatLiesInsideTheWindow) {
    const auto [width, height] = GetParam();
    SetWindow(width, height);
    testing_support::TableBytes bytes;
    for (const auto& [id, text] : Texts()) bytes.TextRecord(id, text);
    const std::string longLine = "Someone is knocking on the door again, slowly, three times, and then once more after a long wait";
    bytes.TextRecord(8003, "Mirel");
    for (std::int32_t id = 10000101; id <= 10000103; ++id) bytes.TextRecord(id, longLine);
    bytes.TextRecord(10000104, longLine + "/" + longLine);
    source.Files["/data/Multilingual_Eng.bytes"] = bytes;
    Start();
    RunUntilTouchable();
    DayTables();
    using Type = TagManager::Table::Tag::NodeType;
    using Side = TagManager::Table::Tag::NodePos;
    const std::tuple<std::int32_t, Type, Side> lines[] = {{10000101, Type::Monologue, Side::Left},
                                                          {10000102, Type::NormalDialogue, Side::Left},
                                                          {10000103, Type::SystemMessage, Side::Left},
                                                          {10000104, Type::Selection, Side::Right}};
    for (const auto& [id, type, side] : lines) {
        ChatData node;
        node.Num = id;
        node.NodeType = type;
        node.NodePosition = side;
        node.Thumbnail = "mirel";
        node.Name = 8003;
        node.Sel01_NextIndex_Suc = node.Sel01_NextIndex_Fail = id == 10000104 ? 0 : id + 1;
        node.Delay = 0.2f;
        Table::ChatData.TryAdd(id, std::move(node));
    }
    ASSERT_TRUE(GameData::Data_ID_Save(10000101));
    ASSERT_TRUE(harness.Click("LoadingScene/TouchArea"));
    StepUntilGameSceneSetUp();
    for (int i = 0; i < 3000 && GameData::Data_ID() != 10000104; ++i) harness.Step();
    harness.StepSeconds(2);
    ChatViewUIController* chat = ChatViewUIController::Instance.Get();
    ASSERT_NE(chat, nullptr);
    ASSERT_EQ(GameData::Data_ID(), 10000104) << "the story waits at the choice";
    std::vector<engine::Graphic*> drawn;
    chat->GetGameObject().GetComponentsInChildren<engine::Graphic>(drawn);
    // In a wide window the chat keeps a readable column in the middle.
    const float scale = static_cast<float>(height) / 1960;
    const float column = std::min(static_cast<float>(width), 1400 * scale);
    const float left = (static_cast<float>(width) - column) / 2;
    std::size_t seen = 0;
    for (engine::Graphic* graphic : drawn) {
        if (graphic->GetColor().A <= 0) continue;
        if (auto* text = dynamic_cast<engine::Text*>(graphic); text && text->GetText().empty()) continue;
        const engine::Rect area = engine::RectTransform::Of(graphic->GetGameObject())->WorldRect();
        if (area.YMax() < 0 || area.Y > static_cast<float>(height)) continue;  // scrolled out of view
        ++seen;
        if (&graphic->GetGameObject() == &chat->GetGameObject()) continue;  // the tab's own backdrop
        EXPECT_TRUE(area.X >= left - 0.5f && area.XMax() <= left + column + 0.5f)
            << graphic->GetGameObject().GetName() << " spans " << area.X << " to " << area.XMax() << ", outside "
            << left << " to " << left + column << " of " << width;
    }
    EXPECT_GT(seen, 5u) << "of " << drawn.size();
    Shot("chat-" + std::to_string(width) + "x" + std::to_string(height));
}

INSTANTIATE_TEST_SUITE_P(Windows, ChatWindowShapeTest,
                         ::testing::Values(std::pair{320, 1040}, std::pair{360, 840}, std::pair{468, 1014}, std::pair{370, 672},
                                           std::pair{1080, 1960}, std::pair{1800, 900}));

}  // namespace
}  // namespace quorvel::testing
