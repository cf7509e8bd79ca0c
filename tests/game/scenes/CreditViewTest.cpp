// The credits window: its list over the Credit table, opening and closing, the back key
// and the credits button.

#include "game/scenes/CreditViewUIController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/scenes/GameSceneUIController.h"
#include "tests/game/scenes/StoryScreenFixture.h"

namespace quorvel {
namespace {

using testing::StoryScreenTest;

class CreditViewTest : public StoryScreenTest {
protected:
    CreditViewUIController* window = nullptr;

    void SetUp() override {
        // The base class goes first, as the window is made in the scene that it prepares.
        StoryScreenTest::SetUp();
        window = Make<CreditViewUIController>(CreditViewUIController::TemplatePath);
        ASSERT_NE(window, nullptr);
        window->Setup();
    }
    // X stands for the whole scale, which is enough to follow the window as it grows from 0 to 1.
    float Scale() { return engine::RectTransform::Of(window->GetGameObject())->LocalScale().X; }
    // Counts the active scene's back key handlers. Tests compare it with an earlier count, as
    // other views may have handlers there too.
    std::size_t Handlers() { return ActiveSceneRoot(engine)->OnESCActionStack->size(); }
};

TEST_F(CreditViewTest, SetupLeavesAHiddenWindowWithTheCellTemplatesByName) {
    EXPECT_EQ(CreditViewUIController::Instance.Get(), window);
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    ASSERT_TRUE(window->Scroller);
    // The list is switched off as long as the window is hidden, and on again by ShowUI.
    EXPECT_FALSE(window->Scroller->IsEnabled());
    ASSERT_EQ(window->Prefabs.size(), 3u);
    // The order matters, not just the presence: a credit line's Type_Node is used as an index into
    // this list.
    EXPECT_EQ(window->Prefabs[0]->GetGameObject().GetName(), "CreditCell_0_Heading");
    EXPECT_EQ(window->Prefabs[1]->GetGameObject().GetName(), "CreditCell_1_Name");
    EXPECT_EQ(window->Prefabs[2]->GetGameObject().GetName(), "CreditCell_2_Detail");
    // Nothing is open yet, so there is nothing to close and the call reports false.
    EXPECT_FALSE(window->CloseUI());
}

TEST_F(CreditViewTest, TheListDrawsEveryLineInKeyOrderWithTheTemplateOfItsType) {
    UICreditButtonView& button = SceneObject().AddComponent<UICreditButtonView>();
    button.OnClick();
    ui.StepSeconds(0.4);
    engine::ListView& list = *window->Scroller;
    ASSERT_EQ(list.NumberOfCells(), 10);
    if (const char* shots = std::getenv("QUORVEL_SCREENSHOT_DIR")) {
        ui.Screenshot(std::string(shots) + "/credits-window.png");
    }
    std::vector<engine::ListCell*> cells = list.VisibleCells();
    // All ten lines are visible at once, so the loop can check each of them without scrolling.
    ASSERT_EQ(cells.size(), 10u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        // The position in the list doubles as the table key, which holds because the keys run from
        // 0 to 9 without a gap.
        const Credit& line = Table::Credit[static_cast<std::int32_t>(i)];
        auto* cell = static_cast<CreditCell*>(cells[i]);
        EXPECT_EQ(cell->DataIndex, static_cast<int>(i));
        EXPECT_EQ(cell->Text_Content->GetText(), line.Content);
        // Origin is the template that the cell was made from, so a line with Type_Node 1 must come
        // from CreditCell_1_Name.
        EXPECT_EQ(cell->Origin(), window->Prefabs[static_cast<std::size_t>(line.Type_Node)].Get());
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(cell->GetGameObject())->Size().Y, 100);
        if (i > 0) {
            // Y grows upwards, so a smaller value means that the line stands below the one before
            // it.
            EXPECT_LT(engine::RectTransform::Of(cell->GetGameObject())->WorldRect().Y,
                      engine::RectTransform::Of(cells[i - 1]->GetGameObject())->WorldRect().Y);
        }
    }
}

TEST_F(CreditViewTest, OpensAndClosesInAThirdOfASecondAndTheBackKeyClosesIt) {
    std::size_t before = Handlers();
    GameSceneUIController& scene = *GameSceneUIController::Instance;
    ASSERT_TRUE(scene.bIsFocusedOn);
    window->ShowUI();
    EXPECT_TRUE(window->GetGameObject().ActiveSelf());
    // The shown tab loses the focus until the window has closed again.
    EXPECT_FALSE(scene.bIsFocusedOn);
    EXPECT_EQ(Scale(), 0);
    EXPECT_TRUE(window->Scroller->IsEnabled());
    // The handler is counted after one step, not directly after ShowUI.
    ui.Step();
    EXPECT_EQ(Handlers(), before + 1);
    // The samples lie on both sides of a third of a second: after 0.25 the window is still
    // growing, and after 0.1 more it has its full size.
    ui.StepSeconds(0.25);
    EXPECT_LT(Scale(), 1);
    ui.StepSeconds(0.1);
    EXPECT_EQ(Scale(), 1);

    ui.PressBack();
    // The handler goes at once, so a second press cannot reach a window that is already closing.
    // The object stays active and the tab without focus until the closing has ended.
    EXPECT_EQ(Handlers(), before);
    EXPECT_TRUE(window->GetGameObject().ActiveSelf());
    EXPECT_FALSE(scene.bIsFocusedOn);
    ui.StepSeconds(0.35);
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->Scroller->IsEnabled());
    EXPECT_TRUE(scene.bIsFocusedOn);
    EXPECT_FALSE(window->CloseUI());

    // The close button closes it too.
    window->ShowUI();
    ui.StepSeconds(0.35);
    ASSERT_TRUE(window->Button_CloseUI);
    window->Button_CloseUI->Press();
    ui.StepSeconds(0.35);
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
}

TEST_F(CreditViewTest, ALineWithAnUnknownTemplateIsSkippedAndLogged) {
    engine::Debug::Capture log;
    // Only templates 0 to 2 exist. The line is changed before ShowUI, so that the list meets the
    // bad type when it draws its cells.
    Table::Credit.Find(3)->Type_Node = 7;
    window->ShowUI();
    ui.StepSeconds(0.4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "names cell template 7"));
    // One bad line costs only itself: of the ten, the other nine are still drawn.
    EXPECT_EQ(window->Scroller->VisibleCells().size(), 9u);
}

TEST_F(CreditViewTest, TheCreditsButtonDoesNothingWithoutAWindow) {
    engine.Destroy(window->GetGameObject());
    ui.Step();
    // The handle reads as empty once the window is destroyed, which is the state the button has to
    // cope with.
    EXPECT_FALSE(CreditViewUIController::Instance);
    // No result is checked afterwards; the test passes if the click and the following step run
    // through without a window.
    SceneObject().AddComponent<UICreditButtonView>().OnClick();
    ui.Step();
}

}  // namespace
}  // namespace quorvel
