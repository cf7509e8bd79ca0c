// The dream screen's steps and taps, its music by day, and the review request after
// the dreams into days 2 and 5.

#include "game/scenes/DreamViewUIController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/ui/Button.h"
#include "game/scenes/EndViewUIController.h"
#include "game/scenes/GameSceneUIController.h"
#include "game/scenes/ReviewRequest.h"
#include "game/widgets/UIThreeButtonMessage.h"
#include "tests/game/scenes/StoryScreenFixture.h"

namespace quorvel {
namespace {

using testing::StoryScreenTest;

// Drives the dream screen from a story position through its two taps and checks where it leads.
// Open stores the position before Setup, because the music and the review request depend on the
// day in it. TapThrough then waits out each timed step, taps, and stops just after the second
// tap's cover is complete. From there the game scene is either reloaded at once or held back by
// the review request until a button is pressed. The tests share the dream pointer, which each Open
// replaces.
class DreamViewTest : public StoryScreenTest {
protected:
    DreamViewUIController* dream = nullptr;

    // Opens the dream screen for a story position (the engine has just set it).
    void Open(std::int32_t dataId) {
        GameData::Data_ID(dataId);
        dream = Make<DreamViewUIController>(DreamViewUIController::TemplatePath);
        ASSERT_NE(dream, nullptr);
        dream->Setup(4001);
    }
    bool Shown(engine::Component* part) { return part->GetGameObject().ActiveSelf(); }
    void Tap() {
        engine::PointerEventData data;
        // Calls the handler directly, without a hit test; the step-by-step test clicks through the
        // UI path instead.
        dream->OnPointerClick(data);
    }
    // From the open screen through both taps, up to the cover of the second.
    void TapThrough() {
        // The prompt is due at 3 s: 1 s to cover, 1 s to uncover and 1 s of waiting. A set OnClick
        // means that the screen now takes a tap.
        ui.StepSeconds(3.1);
        ASSERT_TRUE(dream->OnClick);
        Tap();
        // The second prompt is due 2.5 s after the tap: 1 s of waiting, 1 s for the picture and
        // 0.5 s for the texts.
        ui.StepSeconds(2.6);
        ASSERT_TRUE(dream->OnClick);
        Tap();
        ui.StepSeconds(1.1);
    }
    UIThreeButtonMessage* Request() {
        // Searches inactive objects too, so a null result means that no request exists under the
        // root, not merely that it is hidden.
        return root->GetGameObject().GetComponentInChildren<UIThreeButtonMessage>(engine::IncludeInactive::Yes);
    }
};

TEST_F(DreamViewTest, TheTemplateCarriesTheDreamControllerFirstAndTheEndingsSecond) {
    ASSERT_TRUE(GameSceneUIController::Instance->bIsFocusedOn);
    Open(20000100);
    // The screen takes the focus from the game scene's shown tab.
    EXPECT_FALSE(GameSceneUIController::Instance->bIsFocusedOn);
    // The cast tells which of the template's two controllers the lookup returned; null means it is
    // not the ending's.
    EXPECT_EQ(dynamic_cast<EndViewUIController*>(dream), nullptr);
    EXPECT_NE(dream->GetGameObject().GetComponent<EndViewUIController>(), nullptr);
}

TEST_F(DreamViewTest, StepsAndTapsOnTheVirtualClock) {
    ASSERT_TRUE(GameData::Data_Music("bgm_03.knock"));
    Open(20000100);
    // Setup clears the saved track at once, unlike the death screen, which leaves it alone.
    EXPECT_EQ(GameData::Data_Music(), "");
    EXPECT_EQ(dream->Text_Title->GetText(), "A Bell Under the Sea");
    EXPECT_EQ(dream->Text_Content->GetText(), "You dream of a bell.");
    // The text box takes the height its text needs, so the content's length decides its size.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(dream->Text_Content->GetGameObject())->SizeDelta().Y,
                    dream->Text_Content->PreferredHeight());
    ASSERT_NE(dream->Image_Content->GetSprite(), nullptr);
    for (engine::Component* part : {static_cast<engine::Component*>(dream->Image_Background.Get()),
                                    static_cast<engine::Component*>(dream->Image_Content.Get()),
                                    static_cast<engine::Component*>(dream->Text_Title.Get()),
                                    static_cast<engine::Component*>(dream->Text_Content.Get()),
                                    static_cast<engine::Component*>(dream->Text_Continue.Get())}) {
        EXPECT_FALSE(Shown(part));
    }
    EXPECT_FALSE(dream->Button_Continue->IsInteractable());
    EXPECT_EQ(Kit().Effect, engine::ScreenEffect::Dissolve);

    // Covered by the dissolve (1 s), the picture appears; uncovered (1 s), 1 s later the prompt.
    ui.StepSeconds(0.9);
    EXPECT_FALSE(Shown(dream->Image_Content.Get()));
    const std::string path = SceneObject().GetName() + "/UICanvas_Dream";
    // This click comes while the dissolve is still covering. Whether it hits is not checked, only
    // that it brings nothing forward: at about 2.8 s there is still no prompt.
    ui.Click(path);
    ui.StepSeconds(0.2);
    EXPECT_TRUE(Shown(dream->Image_Background.Get()));
    EXPECT_TRUE(Shown(dream->Image_Content.Get()));
    ui.StepSeconds(1.7);
    EXPECT_FALSE(dream->OnClick);
    EXPECT_FALSE(Shown(dream->Text_Continue.Get()));
    ui.StepSeconds(0.3);
    ASSERT_TRUE(dream->OnClick);
    EXPECT_TRUE(Shown(dream->Text_Continue.Get()));

    // Tap 1: after 1 s the picture fades (1 s), then the texts (0.5 s); tap 2 leaves.
    ASSERT_TRUE(ui.Click(path));
    // The handler is dropped with the tap itself, so a quick second tap cannot start the next step
    // twice.
    EXPECT_FALSE(dream->OnClick);
    EXPECT_FALSE(Shown(dream->Text_Continue.Get()));
    ui.Step();
    EXPECT_TRUE(Shown(dream->Text_Title.Get()));
    // The title is already active but fully transparent, ready to be faded in later.
    EXPECT_EQ(dream->Text_Title->GetColor().A, 0);
    // About 2.3 s after the tap the picture's fade, over at 2 s, is complete, while the texts'
    // fade runs until 2.5 s.
    ui.StepSeconds(2.3);
    EXPECT_FALSE(dream->OnClick);
    EXPECT_EQ(dream->Image_Content->GetColor().A, 0);
    ui.StepSeconds(0.3);
    ASSERT_TRUE(dream->OnClick);
    EXPECT_TRUE(Shown(dream->Text_Continue.Get()));
    EXPECT_EQ(dream->Text_Title->GetColor().A, 1);
    EXPECT_EQ(dream->Text_Content->GetColor().A, 1);

    engine::Ref<DreamViewUIController> screen = dream;
    ASSERT_TRUE(ui.Click(path));
    EXPECT_FALSE(Shown(dream->Text_Continue.Get()));
    EXPECT_EQ(Kit().Effect, engine::ScreenEffect::FadeToColor);
    ui.StepSeconds(0.9);
    EXPECT_TRUE(screen);
    ui.StepSeconds(0.3);
    EXPECT_FALSE(screen);
    EXPECT_EQ(Scene(), 2);
    // This position belongs to day 1, which has no review request, so the second tap reloads the
    // game scene directly.
    EXPECT_EQ(Request(), nullptr);
}

TEST_F(DreamViewTest, TheMusicFollowsTheNewDay) {
    struct Case {
        std::int32_t DataId;
        const char* Music;
    };
    for (Case c : {Case{20000100, "Sounds/bgm_05.rest"}, Case{40000100, "Sounds/bgm_06.dream"}}) {
        SCOPED_TRACE(c.DataId);
        Open(c.DataId);
        ui.StepSeconds(0.6);
        EXPECT_EQ(Music(), c.Music);
        EXPECT_TRUE(SoundController::Instance->AudioSource_BGM->Loop);
        EXPECT_EQ(GameData::Data_Music(), "");
        // Removes this case's screen before the next Open, so that two dream screens never play
        // music side by side.
        engine.Destroy(dream->GetGameObject());
        ui.Step();
    }
}

TEST_F(DreamViewTest, TheReviewRequestComesOnDaysTwoAndFiveUntilAnswered) {
    struct Case {
        std::int32_t DataId;
        bool Reviewed;
        bool Asked;
    };
    // The day is the id divided by 10000000, less one: 30000100 gives day 2 and 60000100 day 5.
    // The last two cases repeat those days with the flag set, which must silence the request.
    const Case cases[] = {{30000100, false, true},  {60000100, false, true}, {20000100, false, false},
                          {40000100, false, false}, {70000100, false, false}, {30000100, true, false},
                          {60000100, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.DataId << (c.Reviewed ? " reviewed" : ""));
        ASSERT_TRUE(UserData::Review(c.Reviewed));
        Open(c.DataId);
        engine::Ref<DreamViewUIController> screen = dream;
        TapThrough();
        // Together with TapThrough this is 1.3 s after the second tap, late enough for either the
        // request or the reload to have happened.
        ui.StepSeconds(0.2);
        UIThreeButtonMessage* request = Request();
        EXPECT_EQ(request != nullptr, c.Asked);
        // Asked: the game waits for the answer; otherwise the game scene was reloaded.
        EXPECT_EQ(static_cast<bool>(screen), c.Asked);
        if (request) {
            EXPECT_EQ(request->Text_Main->GetText(), "Enjoying it?");
            EXPECT_EQ(request->Text_01->GetText(), "Write a review");
            EXPECT_EQ(request->Text_02->GetText(), "Send feedback");
            EXPECT_EQ(request->Text_03->GetText(), "Not now");
            engine.Destroy(request->GetGameObject());
        }
        // The reference is false if the reload has already destroyed the screen, so only a screen
        // still waiting for its answer is removed here.
        if (screen) engine.Destroy(screen->GetGameObject());
        ui.StepSeconds(1.2);
    }
}

TEST_F(DreamViewTest, EveryAnswerSetsTheFlagDoesItsStepAndGoesOnAfterASecondCover) {
    const DeviceInformation& device = AppPlatform::Current().Device;
    struct Case {
        int Button;
        std::string Opened;
    };
    const Case cases[] = {{1, "https://store.quorvel.example/app?id=org.quorvel.test"},
                          {2, SupportMailAddress(device)},
                          {3, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Button);
        // Each answer sets this flag, so without the reset the second and third cases would get no
        // request.
        ASSERT_TRUE(UserData::Review(false));
        opened.clear();
        Open(30000100);
        engine::Ref<DreamViewUIController> screen = dream;
        TapThrough();
        // The cover took 1 s and lifting it takes about as long; at 2.2 s after the tap both are
        // over.
        ui.StepSeconds(1.1);
        ASSERT_NE(Request(), nullptr);
        engine::Ref<UIThreeButtonMessage> request = Request();
        // The cover was lifted so that the request can be read.
        EXPECT_EQ(Kit().Amount(), 0);
        if (const char* shots = std::getenv("QUORVEL_SCREENSHOT_DIR"); shots && c.Button == 1) {
            ui.Screenshot(std::string(shots) + "/review-request.png");
        }
        engine::Button* buttons[] = {request->Button_01.Get(), request->Button_02.Get(), request->Button_03.Get()};
        // Cases number the buttons from 1 and the array starts at 0, so button 3 is buttons[2].
        buttons[c.Button - 1]->Press();
        // The flag is set by "Not now" as well, so declining also ends the requests.
        EXPECT_TRUE(UserData::Review());
        // Comparing the whole list also catches an address opened twice, or one opened by the
        // third button.
        EXPECT_EQ(opened, c.Opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Opened});
        EXPECT_FALSE(request);
        EXPECT_TRUE(Kit().IsFading());
        // The request goes with the press, but the screen stays until the second 1 s cover is
        // complete; the 1.2 s below step past it.
        EXPECT_TRUE(screen);
        ui.StepSeconds(1.2);
        EXPECT_FALSE(screen);
        EXPECT_EQ(Scene(), 2);
        EXPECT_EQ(Request(), nullptr);
        ui.StepSeconds(1.2);
    }
}

}  // namespace
}  // namespace quorvel
