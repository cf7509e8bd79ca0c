// The picture viewer in the game scene and the lobby: a chat picture at the viewer's
// width, the opening and closing with their back-key handler, the focus of the game
// scene, and the lobby's history and achievement pictures with the switch to their text.

#include "game/progress_views/ContentViewerUIController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/scene/Assets.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/GameSceneUIController.h"
#include "game/story/ChatViewUIController.h"
#include "tests/game/scenes/StoryScreenFixture.h"

namespace quorvel {
namespace {

using State = ContentViewerUIController::EAnimateState;

class ContentViewerTest : public testing::StoryScreenTest {
protected:
    ContentViewerUIController* viewer = nullptr;
    bool chatLogOpen = false;

    void SetUp() override {
        StoryScreenTest::SetUp();
        viewer = ContentViewerUIController::Instance.Get();
        ASSERT_NE(viewer, nullptr) << "the game scene makes the viewer";
        ContentViewerUIController::IsChatLogOpen = [this] { return chatLogOpen; };
    }
    void TearDown() override {
        ContentViewerUIController::IsChatLogOpen = nullptr;
        StoryScreenTest::TearDown();
    }
    std::size_t Handlers() { return ActiveSceneRoot(engine)->OnESCActionStack->size(); }
    bool Shown() const { return viewer->GetGameObject().ActiveSelf(); }
    bool Focused() const { return GameSceneUIController::Instance->bIsFocusedOn; }
    engine::RectTransform& Picture() const { return *engine::RectTransform::Of(viewer->Image_Content->GetGameObject()); }
};

TEST_F(ContentViewerTest, AChatPictureOpensAtTheViewersWidthAndClosesWithTheBackKey) {
    ASSERT_FALSE(Shown());
    const std::size_t before = Handlers();
    auto picture = engine::LoadSprite("Images/fog_window");
    ASSERT_NE(picture, nullptr);
    // A tap on a picture in the chat reaches the viewer through the chat's screens.
    ChatViewUIController::Screens.ShowImage(picture);
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(Focused());
    EXPECT_EQ(viewer->Image_Content->GetSprite(), picture);
    const float width = engine::RectTransform::Of(viewer->GetGameObject())->Size().X;
    EXPECT_FLOAT_EQ(Picture().Size().X, width);
    EXPECT_FLOAT_EQ(Picture().Size().Y, width * picture->NativeSize().Y / picture->NativeSize().X);

    // While it opens: no pressable buttons, and the back key reaches what lies below.
    ui.Step();
    EXPECT_EQ(viewer->AnimateState(), State::AnimateIn);
    EXPECT_FALSE(viewer->Button_Close->IsInteractable());
    EXPECT_EQ(Handlers(), before);
    // A second picture while it is shown is ignored.
    viewer->ShowImage(engine::LoadSprite("Images/roof_fog"));
    EXPECT_EQ(viewer->Image_Content->GetSprite(), picture);

    ui.StepSeconds(0.55);
    EXPECT_EQ(viewer->AnimateState(), State::None);
    EXPECT_TRUE(viewer->Button_Close->IsInteractable());
    EXPECT_EQ(Handlers(), before + 1);
    if (const char* shots = std::getenv("QUORVEL_SCREENSHOT_DIR")) ui.Screenshot(std::string(shots) + "/picture-viewer.png");

    ui.PressBack();
    EXPECT_EQ(viewer->AnimateState(), State::AnimateOut);
    EXPECT_TRUE(Focused()) << "the focus comes back as the closing starts";
    // Once closing, further presses do nothing.
    EXPECT_FALSE(viewer->CloseUI());
    ui.StepSeconds(0.55);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(viewer->AnimateState(), State::None);
    EXPECT_FALSE(viewer->CloseUI());
}

TEST_F(ContentViewerTest, APictureOpenedFromTheChatLogLeavesTheFocusAlone) {
    chatLogOpen = true;
    GameSceneUIController::Instance->OnComponentFocus(false);  // the chat log holds it
    viewer->ShowImage(engine::LoadSprite("Images/fog_window"));
    ui.StepSeconds(0.55);
    ASSERT_TRUE(viewer->Button_Close->IsInteractable());
    viewer->Button_Close->Press();
    ui.StepSeconds(0.55);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Focused());
}

TEST_F(ContentViewerTest, ATapOutsideThePictureClosesItAndTheSwitchIsNotShownInTheGameScene) {
    EXPECT_FALSE(viewer->Button_SwitchContent->GetGameObject().ActiveSelf());
    viewer->ShowImage(engine::LoadSprite("Images/fog_window"));
    ui.StepSeconds(0.55);
    // The picture itself takes the tap; the area around it closes the viewer.
    EXPECT_TRUE(ui.Click("GameScene/UICanvas/UICanvas_ContentViewer/Content"));
    EXPECT_EQ(viewer->AnimateState(), State::None);
    const engine::Rect screen = engine::RectTransform::Of(viewer->GetGameObject())->WorldRect();
    ui.ClickAt({screen.X + 20, screen.Y + 20});
    EXPECT_EQ(viewer->AnimateState(), State::AnimateOut);
}

TEST_F(ContentViewerTest, InTheLobbyHistoryAndAchievementPicturesFlipToTheirText) {
    SourceList listed;
    listed.Num = 401;
    listed.Image = "History/hist_knocking_night";
    Table::SourceList.TryAdd(401, std::move(listed));
    Text(6501, "The night the knocking started.");
    engine::SceneManager::Of(engine).LoadScene(1);
    ui.Step(2);
    ContentViewerUIController* lobbyViewer = Make<ContentViewerUIController>(ContentViewerUIController::TemplatePath);
    ASSERT_NE(lobbyViewer, nullptr);
    lobbyViewer->Setup();
    viewer = lobbyViewer;
    EXPECT_TRUE(viewer->Button_SwitchContent->GetGameObject().ActiveSelf());

    History history;
    history.Image_Code = 401;
    history.RelatedDataID = 6501;
    viewer->ShowImage(history);
    EXPECT_EQ(Picture().AnchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(Picture().AnchorMax(), (engine::Vector2{1, 1}));
    EXPECT_EQ(Picture().SizeDelta(), (engine::Vector2{520, 768}));
    ui.StepSeconds(0.55);
    EXPECT_EQ(viewer->Text_Content->GetText(), "The night the knocking started.");
    EXPECT_FALSE(viewer->Text_Content->GetGameObject().ActiveSelf());

    viewer->Button_SwitchContent->Press();
    EXPECT_FALSE(viewer->IsShowingImage());
    ui.StepSeconds(0.55);
    EXPECT_TRUE(viewer->Text_Content->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(viewer->Text_Content->GetColor().A, 1);
    viewer->Button_SwitchContent->Press();
    ui.StepSeconds(0.55);
    EXPECT_TRUE(viewer->IsShowingImage());
    EXPECT_FALSE(viewer->Text_Content->GetGameObject().ActiveSelf());

    // Closed and opened again on an achievement: the picture at 1.4 times its size, in front.
    viewer->Button_SwitchContent->Press();
    ASSERT_TRUE(viewer->CloseUI());
    ui.StepSeconds(0.55);
    Achievements achievement;
    achievement.Image_Code = 401;
    achievement.RelatedDataID = 6501;
    viewer->ShowImage(achievement);
    const engine::Vector2 native = viewer->Image_Content->GetSprite()->NativeSize();
    EXPECT_EQ(Picture().AnchorMin(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(Picture().SizeDelta().X, native.X * 1.4f);
    EXPECT_FLOAT_EQ(Picture().SizeDelta().Y, native.Y * 1.4f);
    ui.StepSeconds(0.55);
    EXPECT_TRUE(viewer->IsShowingImage());
    EXPECT_FALSE(viewer->Text_Content->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace quorvel
