// The four message popups: sizes, labels, buttons and the back key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "game/core/GlobalFont.h"
#include "tests/game/widgets/PopupFixture.h"

namespace quorvel::testing {
namespace {

// Has to wrap to more than two lines at the label's width of 600, because the size test wants it
// over twice as high as "Saved.".
const std::string kLong =
    "Your progress was saved to the cloud. You can load it on any phone with the same account, "
    "and the copy on this phone stays as it is until you choose to load.";

// Margin is the part of the panel's height that does not come from the message label; it depends
// only on the number of buttons.
struct SizeCase {
    int Buttons;
    float Margin;
};

class PopupSizes : public PopupTest {
protected:
    // The popup with that many buttons, message in slot 0 and every other slot filled.
    UIPopupMessage* OpenKind(int buttons, const std::string& message) {
        // The actions do nothing, as the size test never clicks; they only fill the slots. Slot 0
        // is the message, then each button takes a label and an action, so three buttons need
        // seven slots.
        auto none = [] {};
        switch (buttons) {
        case 0: return Open<UIPopupMessage>({message});
        case 1: return Open<UISingleButtonMessage>({message, std::string("OK"), none});
        case 2: return Open<UITwoButtonMessage>({message, std::string("Yes"), none, std::string("No"), none});
        default:
            return Open<UIThreeButtonMessage>(
                {message, std::string("A"), none, std::string("B"), none, std::string("C"), none});
        }
    }
};

// Opens an empty, a short and a long message for each kind and compares panel with label. With two
// buttons the empty message gives 0 + 600 = 600.
TEST_F(PopupSizes, PanelIs800WideAndTheTextHeightPlusTheKindsMargin) {
    const SizeCase cases[] = {{0, 400}, {1, 520}, {2, 600}, {3, 860}};
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.Buttons);
        UIPopupMessage* empty = OpenKind(c.Buttons, "");
        UIPopupMessage* shortOne = OpenKind(c.Buttons, "Saved.");
        UIPopupMessage* longOne = OpenKind(c.Buttons, kLong);
        // The popups are dereferenced below, so a failed open has to end the test here.
        ASSERT_TRUE(empty && shortOne && longOne);
        for (UIPopupMessage* popup : {empty, shortOne, longOne}) {
            EXPECT_FLOAT_EQ(TextSize(*popup).X, 600);
            EXPECT_FLOAT_EQ(TextSize(*popup).Y, popup->Text_Main->PreferredHeight());
            EXPECT_FLOAT_EQ(PanelSize(*popup).X, 800);
            EXPECT_FLOAT_EQ(PanelSize(*popup).Y, TextSize(*popup).Y + c.Margin);
        }
        // An empty text measures 0, so the panel is exactly the margin high.
        EXPECT_FLOAT_EQ(TextSize(*empty).Y, 0);
        EXPECT_FLOAT_EQ(PanelSize(*empty).Y, c.Margin);
        // A long message wraps at 600 and the panel grows by as much as the label.
        EXPECT_GT(TextSize(*longOne).Y, 2 * TextSize(*shortOne).Y);
        // The margin is in both panel heights and cancels out: (long + 600) - (short + 600) leaves
        // the difference of the labels.
        EXPECT_FLOAT_EQ(PanelSize(*longOne).Y - PanelSize(*shortOne).Y, TextSize(*longOne).Y - TextSize(*shortOne).Y);
        if (c.Buttons == 2) {
            engine::GameObject& panel = longOne->GetGameObject();
            // The test closes no popup, so by now nine lie under the canvas, three for each of the
            // kinds 0, 1 and 2. This one goes last among its siblings to be drawn over the others
            // in the picture.
            panel.SetAsLastSibling();
            ui.Step();
            SaveShot("popup-two-buttons.png");
        }
        // Sizing again changes nothing.
        longOne->Resize();
        // Resize must work from the text and not from the panel's present height; adding the
        // margin to that height would make the panel grow with each call.
        longOne->Resize();
        EXPECT_FLOAT_EQ(PanelSize(*longOne).Y, TextSize(*longOne).Y + c.Margin);
    }
}

TEST_F(PopupTest, ShowMessageFillsLabelsWithTheGlobalFontAndSetsTheReferenceScreen) {
    UIThreeButtonMessage* popup = OpenPopup<UIThreeButtonMessage>(
        ui.GetEngine(), canvas, {std::string("Which one?"), std::string("First"), PopupAction{},
                                 std::string("Second"), PopupAction{}, std::string("Third"), PopupAction{}});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Text_Main->GetText(), "Which one?");
    EXPECT_EQ(popup->Text_01->GetText(), "First");
    EXPECT_EQ(popup->Text_02->GetText(), "Second");
    EXPECT_EQ(popup->Text_03->GetText(), "Third");
    for (engine::Text* label : {popup->Text_Main.Get(), popup->Text_01.Get(), popup->Text_02.Get(), popup->Text_03.Get()}) {
        EXPECT_EQ(label->GetFont(), CurrentGlobalFont());
    }
    auto* scaler = popup->GetGameObject().GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->GetScaleMode(), engine::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->ReferenceResolution(), (engine::Vector2{1080, 1960}));
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 1);
}

// Each action appends its own number to clicks, so the vector shows both which action ran and how
// often.
TEST_F(PopupTest, EachButtonRunsOnlyItsActionAndThePopupStaysOpen) {
    std::vector<int> clicks;
    UIThreeButtonMessage* popup = Open<UIThreeButtonMessage>(
        {std::string("Pick"), std::string("1"), PopupAction([&] { clicks.push_back(1); }), std::string("2"),
         PopupAction([&] { clicks.push_back(2); }), std::string("3"), PopupAction([&] { clicks.push_back(3); })});
    ASSERT_NE(popup, nullptr);
    ui.Step();
    // Clicks find their target by object path, so this test also depends on the names of the popup
    // and its children.
    const std::string base = "SceneCanvas/UIPopupMessage_ThreeButton/Background/";
    ASSERT_TRUE(ui.Click(base + "Button_02"));
    ASSERT_TRUE(ui.Click(base + "Button_03"));
    ASSERT_TRUE(ui.Click(base + "Button_01"));
    // The buttons are clicked out of order, 2, 3, 1, so actions bound to the wrong button or run
    // in slot order would show.
    EXPECT_EQ(clicks, (std::vector<int>{2, 3, 1}));
    EXPECT_FALSE(popup->IsDestroyed());
}

TEST_F(PopupTest, SlotsOfTheWrongKindLeaveLabelsEmptyAndButtonsInert) {
    engine::Debug::Capture log;
    // Slot 0 holds an action where the message belongs, slot 1 is empty, and the three slots after
    // it are not given at all.
    UITwoButtonMessage* popup = Open<UITwoButtonMessage>({PopupAction{}, PopupSlot{}});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Text_Main->GetText(), "");
    EXPECT_EQ(popup->Text_01->GetText(), "");
    EXPECT_EQ(popup->Text_02->GetText(), "");
    popup->Button_01->Press();
    popup->Button_02->Press();
    // One warning for each press: a button without an action reports it and carries on.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no action"), 2);
}

TEST_F(PopupTest, NoSceneCanvasShowsNothing) {
    const std::size_t roots = ui.GetEngine().RootCount();
    // Calls OpenPopup directly because the Open helper passes the fixture's canvas. The root count
    // shows that no half-built popup is left in the scene.
    EXPECT_EQ(OpenPopup<UISingleButtonMessage>(ui.GetEngine(), nullptr, {std::string("Hello")}), nullptr);
    EXPECT_EQ(ui.GetEngine().RootCount(), roots);
}

TEST_F(PopupTest, BackKeyClosesTheOpenPopupOrSkipsTheHandlerOfAClosedOne) {
    // Both rounds use the same canvas and stack, so each ends by emptying the stack; a handler
    // left over would change the next round's count.
    for (bool closedByButton : {false, true}) {
        SCOPED_TRACE(closedByButton);
        int viewBelowClosed = 0;
        // Stands for a view under the popup. The comma expression counts the call and then returns
        // true.
        root->OnESCActionStack->push([&] { return ++viewBelowClosed, true; });
        // The close handler needs the popup, and the popup needs its button action first. The
        // action therefore captures this variable by reference and sees the handler assigned after
        // opening; the button must not be clicked before that.
        OnESCAction close;
        // A Ref tests false once its popup is destroyed, so it can still be checked after closing,
        // where a raw pointer would dangle.
        engine::Ref<UISingleButtonMessage> popup =
            Open<UISingleButtonMessage>({std::string("Done"), std::string("OK"), PopupAction([&] { close(); })});
        ASSERT_TRUE(popup);
        close = MakePopupCloseHandler(*popup);
        // Pushed after the view's handler, so it lies on top and the back key reaches it first.
        root->OnESCActionStack->push(close);
        ui.Step();
        if (closedByButton) {
            ASSERT_TRUE(ui.Click("SceneCanvas/UIPopupMessage_SingleButton/Background/Button_01"));
            EXPECT_FALSE(popup);
        }
        ui.PressBack();
        EXPECT_FALSE(popup);
        // One press: the popup, or (its handler stale) the view below.
        EXPECT_EQ(viewBelowClosed, closedByButton ? 1 : 0);
        while (!root->OnESCActionStack->empty()) root->OnESCActionStack->pop();
        ui.Step();
    }
}

}  // namespace
}  // namespace quorvel::testing
