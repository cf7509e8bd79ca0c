/*
 * Checks a list that creates cells for what is in view and asks a delegate for counts, sizes and
 * cells. The first half uses cells of known height and counts the delegate's calls, to show that
 * scrolling reuses cells and asks for no more than it needs. The second half uses items whose
 * height becomes known when they are bound, and compares updating the list in place with reloading
 * it. Both halves make cells from templates kept under an inactive holder.
 */
#include "engine/ui/ListView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeImage;

// A cell that remembers how often it was bound.
class CountingCell final : public ListCell {
public:
    int Binds = 0;
};

// A delegate over items of given heights that counts what the list asks.
class Items final : public IListViewDelegate {
public:
    std::vector<float> Heights;
    // Maps a cell index to how often it was asked for, so the map's size is the number of
    // different cells asked for.
    std::map<int, int> CellAsks;
    int SizeAsks = 0;
    const ListCell* Template = nullptr;
    // While this is null, Template serves all cells; once set, it serves the odd ones.
    const ListCell* OtherTemplate = nullptr;

    int GetNumberOfCells(ListView&) override { return static_cast<int>(Heights.size()); }
    float GetCellViewSize(ListView&, int i) override {
        ++SizeAsks;
        return Heights[static_cast<std::size_t>(i)];
    }
    // The list supplies the cell for the chosen template, new or recycled. The cast holds because
    // the tests make both templates CountingCells.
    ListCell* GetCellView(ListView& list, int i, int) override {
        ++CellAsks[i];
        auto* cell = static_cast<CountingCell*>(list.GetCellView(i % 2 && OtherTemplate ? *OtherTemplate : *Template));
        ++cell->Binds;
        return cell;
    }
};

class ListViewTest : public ::testing::Test {
protected:
    ListViewTest() {
        // Registered before the template is made, with ListCell as its base.
        ComponentRegistry::Global().Register<CountingCell>("CountingCell").Base<ListCell>().Field("Binds", &CountingCell::Binds);
        Image& view = MakeImage(engine, "List", canvas, {0, 0}, {800, 1000}, {1, 1, 1, 1});
        view.GetGameObject().AddComponent<Mask>();
        list = &view.GetGameObject().AddComponent<ListView>();
        list->Delegate = &items;
        // Templates live inactive, as loaded templates do.
        GameObject& holder = engine.CreateObject("Templates");
        holder.SetActive(false);
        GameObject& cell = testing::MakeRect(engine, "Cell", holder, {0, 0}, {800, 100});
        cell.AddComponent<Image>();
        items.Template = &cell.AddComponent<CountingCell>();
    }

    UiHarness ui{540, 980};
    Engine& engine = ui.GetEngine();
    GameObject& canvas = MakeCanvas(engine);
    ListView* list = nullptr;
    Items items;
};

TEST_F(ListViewTest, ReloadSizesTheContentAndBindsOnlyVisibleCells) {
    items.Heights.assign(100, 100);
    list->ReloadData(0);
    // One question per item: a reload reads each size once.
    EXPECT_EQ(items.SizeAsks, 100);
    EXPECT_FLOAT_EQ(list->Container().Size().Y, 10000);
    EXPECT_FLOAT_EQ(list->ScrollSize(), 9000);
    // A 1000-unit view over 100-unit cells shows cells 0–10 (the eleventh touches the edge).
    EXPECT_EQ(static_cast<int>(items.CellAsks.size()), 11);
    EXPECT_EQ(items.CellAsks.begin()->first, 0);
    EXPECT_EQ(list->MadeCellCount(), 11);
    ListCell* third = list->VisibleCell(2);
    ASSERT_NE(third, nullptr);
    // Cell 2 starts below two cells of 100; Y points up, so its offset from the top is negative.
    EXPECT_FLOAT_EQ(RectTransform::Of(third->GetGameObject())->AnchoredPosition().Y, -200);
}

TEST_F(ListViewTest, ReloadAtOneScrollsToTheEnd) {
    items.Heights = {300, 400, 500, 600};
    list->ReloadData(1);
    // The heights add up to 1800, less the view of 1000. Cell 0 ends at 300, above the view, and
    // cell 3 starts at 1200, inside it.
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 800);
    EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), 1);
    EXPECT_EQ(list->VisibleCell(0), nullptr);
    EXPECT_NE(list->VisibleCell(3), nullptr);
    // Content shorter than the view: nothing scrolls and the position reads 0.
    items.Heights = {100, 100};
    list->ReloadData(1);
    EXPECT_FLOAT_EQ(list->ScrollSize(), 0);
    EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), 0);
}

TEST_F(ListViewTest, ScrollingRecyclesCellsAndAsksOnlyForNewlyVisibleOnes) {
    items.Heights.assign(1000, 100);
    list->ReloadData(0);
    int made = list->MadeCellCount();
    // Cleared so that what follows counts just the asks caused by scrolling.
    items.CellAsks.clear();
    list->SetScrollPosition(50);  // cells 0–10 stay; cell 10 was shown already
    EXPECT_TRUE(items.CellAsks.empty());
    list->SetScrollPosition(150);  // cell 0 leaves, cell 11 comes
    EXPECT_EQ(items.CellAsks, (std::map<int, int>{{11, 1}}));
    // Each jump passes more than seven cells, so most of those in view are replaced every time;
    // the last position, 89790, is still short of the end at 99000.
    for (float at = 0; at <= 90000; at += 730) list->SetScrollPosition(at);
    // However far it scrolls, the list never holds more cells than fit in view.
    EXPECT_LE(list->MadeCellCount(), made + 1);
    EXPECT_LE(list->VisibleCells().size(), 12u);
}

TEST_F(ListViewTest, RecycledCellsComeBackForTheirOwnTemplateOnly) {
    // The second template goes under the same inactive holder as the first.
    GameObject& other = testing::MakeRect(engine, "Other", *items.Template->GetGameObject().GetParent(), {0, 0}, {800, 100});
    items.OtherTemplate = &other.AddComponent<CountingCell>();
    items.Heights.assign(40, 100);
    list->ReloadData(0);
    for (ListCell* cell : list->VisibleCells()) {
        EXPECT_EQ(cell->Origin(), cell->DataIndex % 2 ? items.OtherTemplate : items.Template);
    }
    list->ReloadData(0);
    for (ListCell* cell : list->VisibleCells()) {
        EXPECT_EQ(cell->Origin(), cell->DataIndex % 2 ? items.OtherTemplate : items.Template);
        EXPECT_EQ(cell->GetGameObject().GetName(), cell->DataIndex % 2 ? "Other" : "Cell");
    }
    // The second reload made no new cells: the eleven from the first, six even and five odd, went
    // back to indexes of their own template.
    EXPECT_EQ(list->MadeCellCount(), 11);
}

TEST_F(ListViewTest, AVeryTallListBindsEveryCell) {
    items.Heights.assign(30, 100);
    RectTransform::Of(list->GetGameObject())->SetSizeDelta({800, 999999});
    list->ReloadData(0);
    EXPECT_EQ(static_cast<int>(items.CellAsks.size()), 30);
}

TEST_F(ListViewTest, DraggingTheListShowsLaterCells) {
    items.Heights.assign(50, 100);
    list->ReloadData(0);
    Vector2 centre = ui.CenterOf(list->GetGameObject());
    ui.Drag(centre, centre + Vector2{0, 200}, 5);  // 200 pixels = 400 units
    EXPECT_GT(list->ScrollPosition(), 350);
    ui.StepSeconds(3);  // the fling glides on, then stops
    int top = static_cast<int>(list->ScrollPosition() / 100);
    // The drag alone gives about 400 units, so a top cell above 4 shows that the fling carried the
    // list further.
    EXPECT_GT(top, 4);
    EXPECT_NE(list->VisibleCell(top), nullptr);
    EXPECT_NE(list->VisibleCell(std::min(top + 9, 49)), nullptr);
    // Cell top - 1 ends at top × 100 and may just touch the view's edge, so the first one sure to
    // be gone is top - 2.
    EXPECT_EQ(list->VisibleCell(top - 2), nullptr);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Items whose cells measure themselves when bound, as chat lines do: the size the list
// reads is what was measured last (0 before the first binding).
class MeasuredItems final : public IListViewDelegate {
public:
    // What the list is told. It differs from Measured until the item is bound.
    std::vector<float> Heights;
    std::vector<float> Measured;
    const ListCell* Template = nullptr;
    int Binds = 0;

    int GetNumberOfCells(ListView&) override { return static_cast<int>(Heights.size()); }
    float GetCellViewSize(ListView&, int i) override { return Heights[static_cast<std::size_t>(i)]; }
    ListCell* GetCellView(ListView& list, int i, int) override {
        ++Binds;
        // Binding corrects the height after the list may have read the old one, so the list has to
        // read sizes again to lay the item out properly.
        Heights[static_cast<std::size_t>(i)] = Measured[static_cast<std::size_t>(i)];
        return list.GetCellView(*Template);
    }
    void Append(float measured) {
        Heights.push_back(0);
        Measured.push_back(measured);
    }
};

// What the list shows: content size, scroll position, and each shown cell's place.
struct Shown {
    float Content = 0;
    float Position = 0;
    std::vector<std::pair<int, Vector2>> Cells;
    // Compares floats exactly and cells in order, so two layouts are equal only without any
    // rounding difference.
    bool operator==(const Shown&) const = default;
};

Shown ShownBy(ListView& list) {
    Shown shown{list.Container().Size().Y, list.ScrollPosition(), {}};
    for (ListCell* cell : list.VisibleCells()) {
        shown.Cells.emplace_back(cell->DataIndex, RectTransform::Of(cell->GetGameObject())->AnchoredPosition());
    }
    return shown;
}

TEST(ListViewUpdateTest, UpdatingAfterLinesCameOrWentShowsWhatTwoReloadsShow) {
    struct Case {
        std::string Name;
        // Changes the items after the first layout; gives the count of unchanged items.
        std::function<int(MeasuredItems&, ListView&)> Change;
    };
    const std::vector<Case> cases = {
        {"two lines appended", [](MeasuredItems& items, ListView&) {
             items.Append(150);
             items.Append(45);
             return 30;
         }},
        {"a tall line appended that pushes several out of view", [](MeasuredItems& items, ListView&) {
             items.Append(900);
             return 30;
         }},
        {"the last line taken off", [](MeasuredItems& items, ListView&) {
             items.Heights.pop_back();
             items.Measured.pop_back();
             return 29;
         }},
        {"lines measured while scrolled into view, then one appended", [](MeasuredItems& items, ListView& list) {
             list.SetScrollPosition(200);
             list.SetScrollPosition(list.ScrollSize());
             items.Append(70);
             return 30;
         }},
    };
    for (const Case& c : cases) {
        Shown updated, reloaded;
        int bindsKept = 0;
        int bindsToUpdate = 0, bindsToReload = 0;
        // Both ways start from a fresh engine and the same items: the first updates once, the
        // second reloads twice.
        for (int way = 0; way < 2; ++way) {
            UiHarness ui{540, 980};
            Engine& engine = ui.GetEngine();
            GameObject& canvas = testing::MakeCanvas(engine);
            Image& view = testing::MakeImage(engine, "List", canvas, {0, 0}, {800, 1000}, {1, 1, 1, 1});
            ListView& list = view.GetGameObject().AddComponent<ListView>();
            list.Spacing = 10;
            GameObject& holder = engine.CreateObject("Templates");
            holder.SetActive(false);
            GameObject& cell = testing::MakeRect(engine, "Cell", holder, {0, 0}, {800, 100});
            MeasuredItems items;
            items.Template = &cell.AddComponent<ListCell>();
            // Thirty lines; the ten in the middle were saved without their heights.
            for (int i = 0; i < 30; ++i) {
                items.Heights.push_back(i >= 10 && i < 20 ? 0 : 80 + i);
                items.Measured.push_back(80 + i);
            }
            list.Delegate = &items;
            list.ReloadData(1);
            list.ReloadData(1);
            const int kept = c.Change(items, list);
            // Taken after the change, since one case scrolls and binds cells itself; those binds
            // must not count for either way.
            const std::vector<ListCell*> before = list.VisibleCells();
            const int binds = items.Binds;
            if (way == 0) {
                list.UpdateData(kept, 1);
                updated = ShownBy(list);
                for (ListCell* shown : list.VisibleCells()) {
                    // Counts cell objects that were in view before and still show an unchanged
                    // item, which a list that rebuilt everything would not keep.
                    if (shown->DataIndex < kept && std::count(before.begin(), before.end(), shown)) ++bindsKept;
                }
                bindsToUpdate = items.Binds - binds;
            } else {
                list.ReloadData(1);
                list.ReloadData(1);
                reloaded = ShownBy(list);
                bindsToReload = items.Binds - binds;
            }
            // The items are declared after the harness and so destroyed before it; the list must
            // not keep a pointer to them.
            list.Delegate = nullptr;
        }
        EXPECT_EQ(updated, reloaded) << c.Name;
        // Cells in view stay bound, so far fewer cells are bound than by two reloads.
        EXPECT_GT(bindsKept, 0) << c.Name;
        // Multiplying avoids integer division: the update may bind at most a quarter of what two
        // reloads bind.
        EXPECT_LE(bindsToUpdate * 4, bindsToReload) << c.Name;
    }
}

// A reader scrolled back keeps the lines in view, bound as they were, while new lines
// arrive below and measure themselves out of view.
TEST(ListViewUpdateTest, UpdatingAtThePositionKeepsTheReadersLinesAndMeasuresTheNewOnes) {
    UiHarness ui{540, 980};
    Engine& engine = ui.GetEngine();
    GameObject& canvas = testing::MakeCanvas(engine);
    Image& view = testing::MakeImage(engine, "List", canvas, {0, 0}, {800, 1000}, {1, 1, 1, 1});
    ListView& list = view.GetGameObject().AddComponent<ListView>();
    GameObject& holder = engine.CreateObject("Templates");
    holder.SetActive(false);
    GameObject& cell = testing::MakeRect(engine, "Cell", holder, {0, 0}, {800, 100});
    MeasuredItems items;
    items.Template = &cell.AddComponent<ListCell>();
    for (int i = 0; i < 40; ++i) {
        items.Heights.push_back(100);
        items.Measured.push_back(100);
    }
    list.Delegate = &items;
    list.ReloadData(1);
    // Forty lines of 100 make 4000 units. A view from 1200 to 2200 lies far above the place where
    // the new lines arrive.
    list.SetScrollPosition(1200);
    const Shown before = ShownBy(list);
    const std::vector<ListCell*> cells = list.VisibleCells();
    const int binds = items.Binds;
    items.Append(250);
    items.Append(0);
    // The first 40 items are unchanged; unlike UpdateData above, this call takes no position to go
    // to and stays where the reader is.
    list.UpdateDataAt(40);
    Shown after = ShownBy(list);
    EXPECT_FLOAT_EQ(after.Content, before.Content + 250);
    // The content is meant to grow, so it is evened out and the comparison covers the position and
    // the cells.
    after.Content = before.Content;
    EXPECT_EQ(after, before);
    EXPECT_EQ(list.VisibleCells(), cells);
    // Exactly the two new lines were bound, although neither is in view, and the one that measures
    // 0 was bound no more than once.
    EXPECT_EQ(items.Binds - binds, 2);
    EXPECT_FLOAT_EQ(items.Heights[40], 250);
    list.Delegate = nullptr;
}

}  // namespace
}  // namespace engine
