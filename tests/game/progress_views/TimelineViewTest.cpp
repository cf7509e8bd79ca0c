// The timeline map: cells from the layout file with their template, label, icon and
// state; a layout file missing or not JSON; the current route's colour and the
// recolouring of the game scene's tab on its next enabling; the lobby window's opening
// and closing; scrolling a map larger than the screen.

#include "game/progress_views/TimelineViewUIController.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/game/progress_views/ProgressViewFixture.h"

namespace quorvel::testing {
namespace {

class TimelineViewTest : public ProgressViewTest {
protected:
    // Gives the first cell with this id, passing over empty handles, or nullptr if the map has
    // none. Callers check the result before they use it.
    static TimelineViewCell* CellOf(TimelineViewUIController& map, std::int32_t id) {
        for (const auto& cell : map.TimelineViewCells) {
            if (cell && cell->ID == id) return cell.Get();
        }
        return nullptr;
    }
    // An unlocked cell is judged by its normal tint and a locked one, which cannot be pressed, by
    // its disabled tint. The two helpers keep those apart.
    static engine::Color Normal(TimelineViewCell& cell) { return cell.Colors.Normal; }
    static engine::Color Disabled(TimelineViewCell& cell) { return cell.Colors.Disabled; }
};

// One map is built from all the ids in the order of the cases, so cell i always belongs to case i.
TEST_F(TimelineViewTest, ARouteIdGivesTheCellItsTemplateLabelIconAndState) {
    struct Case {
        std::int32_t id;
        bool unlocked;
        const char* cellTemplate;
        const char* label;  // nullptr: the icon instead
    };
    const Case cases[] = {
        {2015, true, "TimelineViewCell", "1-6"},   {2016, false, "TimelineViewCell", "???"},
        {2010, true, "TimelineViewCell", "1-1"},   {2019, true, "TimelineViewCell", "1-10"},
        {2001, true, "TimelineViewCell", "0-2"},   {2069, false, "TimelineViewCell", "???"},
        {2070, false, "TimelineViewEndCell", "???"}, {2085, false, "TimelineViewEndCell", nullptr},
        {2085 + 1, true, "TimelineViewEndCell", "8-7"}, {3000, true, "TimelineViewEndCell", nullptr},
        {3000 + 1000, false, "TimelineViewEndCell", "???"}, {-2015, false, "TimelineViewEndCell", "???"},
    };
    std::vector<std::int32_t> ids;
    for (const Case& c : cases) {
        ids.push_back(c.id);
        // Routes are unlocked before the map is made, so that the cells find their state when they
        // are set up.
        if (c.unlocked) {
            ASSERT_TRUE(GameData::UnlockRoute(c.id));
        }
    }
    TimelineViewUIController* map = MakeMap(LayoutOf(ids));
    ASSERT_NE(map, nullptr);
    // The loop below indexes the cells by case number, so a different count has to stop the test
    // here.
    ASSERT_EQ(map->TimelineViewCells.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.id);
        TimelineViewCell& cell = *map->TimelineViewCells[i];
        EXPECT_EQ(cell.ID, c.id);
        // A cell's object carries the name of its template, which tells which of the two it was
        // made from.
        EXPECT_EQ(cell.GetGameObject().GetName(), c.cellTemplate);
        EXPECT_EQ(cell.IsInteractable(), c.unlocked);
        // Places grow by 100 and 50 with each entry: the third cell, with i = 2, is expected at
        // (300, 150).
        EXPECT_EQ(cell.rectTransform()->AnchoredPosition(), (engine::Vector2{100.f * (i + 1), 50.f * (i + 1)}));
        // Exactly one of text and icon is active in a cell. The text itself is compared only where
        // it is shown.
        EXPECT_EQ(cell.text->GetGameObject().ActiveSelf(), c.label != nullptr);
        EXPECT_EQ(cell.childIcon->GetGameObject().ActiveSelf(), c.label == nullptr);
        if (c.label) {
            EXPECT_EQ(cell.text->GetText(), c.label);
        }
    }
}

TEST_F(TimelineViewTest, AMapWithoutAReadableLayoutHasNoCellsAndStillOpens) {
    // nullopt stands for no layout file at all; the other two texts exist but hold no JSON object.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"missing", std::nullopt}, {"not JSON", std::string("{ cellData: oops")}, {"a list", std::string("[]")}};
    for (const auto& [what, layout] : cases) {
        SCOPED_TRACE(what);
        engine::Debug::Capture log;
        TimelineViewUIController* map = MakeMap(layout);
        // Each of the three failures still gives a map, with an error in the log and an empty cell
        // list in place of a null result.
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(map->TimelineViewCells.empty());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TimelineUIInfo"));
        EXPECT_FALSE(map->GetGameObject().ActiveSelf());
        map->ShowWindow();
        ui.StepSeconds(0.4);
        EXPECT_TRUE(map->GetGameObject().ActiveSelf());
        // CloseWindow returns true only because the window is open at this point; on a closed one
        // it returns false.
        EXPECT_TRUE(map->CloseWindow());
        ui.StepSeconds(0.4);
        // Each case makes its own map, so this one is removed before the next is made.
        engine.Destroy(map->GetGameObject());
    }
}

TEST_F(TimelineViewTest, TheCurrentRouteIsColouredAndTheTabRecoloursOnlyWhenEnabledAgain) {
    // 1012 is left locked on purpose: the test needs one cell that shows its normal tint and one
    // that shows its disabled tint.
    ASSERT_TRUE(GameData::UnlockRoute(1000));
    ASSERT_TRUE(GameData::UnlockRoute(1010));
    ASSERT_TRUE(GameData::UnlockRoute(1011));
    ASSERT_TRUE(GameData::Data_RouteID(1010));
    // The routes and the current route are set first, so that the map of the newly loaded scene
    // colours its cells from them.
    ReloadGameScene();
    TimelineViewUIController* map = TimelineViewUIController::Instance.Get();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->GetGameObject().GetName(), "TimelineView") << "the game scene's own tab";
    ASSERT_FALSE(map->TimelineViewCells.empty()) << "the demo's layout";
    TimelineViewCell* causeway = CellOf(*map, 1010);
    TimelineViewCell* ostrin = CellOf(*map, 1011);
    TimelineViewCell* locked = CellOf(*map, 1012);
    ASSERT_TRUE(causeway && ostrin && locked);
    // Kept before 1012 becomes current, because that overwrites the cell's disabled tint. It is
    // compared again at the end of the test.
    const engine::Color lockedTint = Disabled(*locked);
    EXPECT_EQ(Normal(*causeway), causeway->CurrentRoute);
    EXPECT_EQ(Normal(*ostrin), ostrin->Unlocked);

    GameSceneUIController::Instance->ShowSelectedView(eSelectedViewportType::TIMELINEVIEW);
    ui.StepSeconds(0.5);
    ASSERT_TRUE(map->GetGameObject().ActiveSelf());
    ASSERT_FALSE(map->NeedUpdate);

    // A locked route made current takes the colour on its disabled tint.
    ASSERT_TRUE(GameData::Data_RouteID(1012));
    // Changing the route only sets the flag. The tints stay as they were until the tab is enabled,
    // which recolours the cells and clears the flag.
    EXPECT_TRUE(map->NeedUpdate);
    EXPECT_EQ(Normal(*causeway), causeway->CurrentRoute) << "not before the tab is enabled again";
    // Another tab has to be shown in between, so that showing the timeline really enables it
    // again.
    GameSceneUIController::Instance->ShowSelectedView(eSelectedViewportType::CHATVIEW);
    ui.StepSeconds(0.5);
    GameSceneUIController::Instance->ShowSelectedView(eSelectedViewportType::TIMELINEVIEW);
    ui.StepSeconds(0.5);
    EXPECT_FALSE(map->NeedUpdate);
    // The former current cell goes back to its unlocked colour in the same pass that colours the
    // new one, so two cells never share the mark.
    EXPECT_EQ(Normal(*causeway), causeway->Unlocked);
    EXPECT_EQ(Disabled(*locked), locked->CurrentRoute);

    // Back to an unlocked route: the locked cell gets its template's tint again.
    ASSERT_TRUE(GameData::Data_RouteID(1011));
    // Losing and regaining the focus recolours the shown tab as well. No time is stepped here, so
    // the new tints must be in place when the second call returns.
    GameSceneUIController::Instance->OnComponentFocus(false);
    GameSceneUIController::Instance->OnComponentFocus(true);
    EXPECT_EQ(Disabled(*locked), lockedTint);
    EXPECT_EQ(Normal(*ostrin), ostrin->CurrentRoute);
    // Interactability, labels and icons stay as they were set up.
    EXPECT_FALSE(locked->IsInteractable());
    EXPECT_EQ(locked->text->GetText(), "???");
}

TEST_F(TimelineViewTest, AnUnlockedRouteMarksTheMapOnlyWhileTheContentViewExists) {
    TimelineViewUIController* map = TimelineViewUIController::Instance.Get();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(GameData::UnlockRoute(1013));
    EXPECT_TRUE(map->NeedUpdate);
    // Cleared by hand, so that a true value further down could come only from the second
    // unlocking.
    map->NeedUpdate = false;
    // With the content view gone, unlocking a route still succeeds but no longer reaches the map's
    // flag. A different route is used, since 1013 is already unlocked.
    engine.Destroy(TimelineContentViewUIController::Instance->GetGameObject());
    ASSERT_TRUE(GameData::UnlockRoute(1011));
    EXPECT_FALSE(map->NeedUpdate);
}

TEST_F(TimelineViewTest, TheLobbyWindowOpensAndClosesWithTheBackKeyAndIsNotRecolouredByOpening) {
    ASSERT_TRUE(GameData::UnlockRoute(1010));
    ASSERT_TRUE(GameData::UnlockRoute(1011));
    ASSERT_TRUE(GameData::Data_RouteID(1010));
    EnterLobby();
    TimelineViewUIController* map = TimelineViewUIController::Instance.Get();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->GetGameObject().GetName(), "UICanvas_Timeline");
    EXPECT_EQ(map->Text_Title->GetText(), "Timeline");
    EXPECT_FALSE(map->CloseWindow()) << "closed already";
    TimelineViewCell* causeway = CellOf(*map, 1010);
    ASSERT_NE(causeway, nullptr);

    // The route changes after the lobby's cells were coloured for 1010 and before the window
    // opens, so a recolouring on opening would show on that cell.
    ASSERT_TRUE(GameData::Data_RouteID(1011));
    const std::size_t before = Handlers();
    map->ShowWindow();
    auto* rect = engine::RectTransform::Of(map->GetGameObject());
    // The window starts at scale zero within the ShowWindow call itself and has grown to full size
    // 0.35 seconds later.
    EXPECT_EQ(rect->LocalScale(), (engine::Vector3{0, 0, 0}));
    ui.StepSeconds(0.35);
    EXPECT_TRUE(map->GetGameObject().ActiveSelf());
    EXPECT_EQ(rect->LocalScale(), (engine::Vector3{1, 1, 1}));
    // Opening adds exactly one back key handler, the one that the key press below uses to close
    // the window.
    EXPECT_EQ(Handlers(), before + 1);
    EXPECT_EQ(Normal(*causeway), causeway->CurrentRoute) << "opening the window recolours nothing";

    ui.PressBack();
    ui.StepSeconds(0.35);
    EXPECT_FALSE(map->GetGameObject().ActiveSelf());
    EXPECT_FALSE(map->CloseWindow());
}

TEST_F(TimelineViewTest, TheMapIsLargerThanTheScreenAndScrollsBothWays) {
    EnterLobby();
    TimelineViewUIController* map = TimelineViewUIController::Instance.Get();
    ASSERT_NE(map, nullptr);
    map->ShowWindow();
    ui.StepSeconds(0.35);
    engine::ScrollRect& scroll = *map->ScrollRect;
    // The map opens at its left edge, halfway up.
    EXPECT_NEAR(scroll.NormalizedPosition().X, 0, 1e-4);
    EXPECT_NEAR(scroll.NormalizedPosition().Y, 0.5, 1e-4);
    const engine::Rect view = scroll.ViewBounds();
    const engine::Rect content = scroll.ContentBounds();
    // If the content did not exceed the view in both directions, the drag below would have nothing
    // to scroll.
    ASSERT_GT(content.Width, view.Width);
    ASSERT_GT(content.Height, view.Height);

    const engine::Rect screen = engine::RectTransform::Of(scroll.GetGameObject())->WorldRect();
    const engine::Vector2 centre{screen.X + screen.Width / 2, screen.Y + screen.Height / 2};
    // The drag goes 300 to the left and 200 down, as Y grows upwards. The content follows it, so
    // the view moves towards the right and the top, and both normalized values rise.
    ui.Drag(centre, {centre.X - 300, centre.Y - 200});
    ui.StepSeconds(2);
    EXPECT_GT(scroll.NormalizedPosition().X, 0.1f);
    EXPECT_GT(scroll.NormalizedPosition().Y, 0.5f) << "dragging down shows what lies above";
    EXPECT_LE(scroll.NormalizedPosition().X, 1.f);
}

}  // namespace
}  // namespace quorvel::testing
