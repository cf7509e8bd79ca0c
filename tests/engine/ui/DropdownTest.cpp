/*
 * Builds a drop-down from a JSON prefab and drives it by clicks: opening it, picking an option,
 * closing it from code, and opening a list longer than its window. The fixture registers the
 * component type, writes the prefab, instantiates it and fills in four options before a test
 * starts. Value changes that the drop-down reports are collected in a shared list, which shows
 * that setting the value silently, opening and hiding report nothing.
 */
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

// A drop-down whose opening click also runs an action, as the language row's does.
class HookedDropdown final : public Dropdown {
public:
    int Opened = 0;
    // The base handles the click first, so IsExpanded already tells the new state; a click that
    // leaves the list closed is not counted.
    void OnPointerClick(PointerEventData& data) override {
        Dropdown::OnPointerClick(data);
        if (IsExpanded()) ++Opened;
    }
};

// List is saved inactive and holds a single Item, the pattern for the option rows. Its anchors lie
// on the row's bottom edge and its pivot at its own top, so it hangs below the row. It is 600
// units high and an Item 100, so six options fit in the window.
constexpr const char* kRow = R"({
  "Name": "Languages", "Rect": { "SizeDelta": [600, 100] },
  "Components": [ { "Type": "Image" },
    { "Type": "HookedDropdown", "Template": "List", "CaptionText": "Caption" } ],
  "Children": [
    { "Name": "Caption", "Rect": { "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0] },
      "Components": [ { "Type": "Text", "Font": "Fonts/NotoSans-Bold" } ] },
    { "Name": "List", "Active": false,
      "Rect": { "AnchorMin": [0, 0], "AnchorMax": [1, 0], "Pivot": [0.5, 1], "SizeDelta": [0, 600] },
      "Components": [ { "Type": "Image" }, { "Type": "ScrollRect", "Content": "Viewport/Content", "Viewport": "Viewport", "Horizontal": false } ],
      "Children": [ { "Name": "Viewport", "Rect": { "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0] },
        "Components": [ { "Type": "Image" }, { "Type": "Mask" } ],
        "Children": [ { "Name": "Content", "Rect": { "AnchorMin": [0, 1], "AnchorMax": [1, 1], "Pivot": [0.5, 1], "SizeDelta": [0, 100] },
          "Children": [ { "Name": "Item", "Rect": { "AnchorMin": [0, 1], "AnchorMax": [1, 1], "Pivot": [0.5, 1], "SizeDelta": [0, 100] },
            "Components": [ { "Type": "Image" }, { "Type": "Toggle" } ],
            "Children": [ { "Name": "Label", "Rect": { "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0] },
              "Components": [ { "Type": "Text", "Font": "Fonts/NotoSans-Bold", "RaycastTarget": false } ] } ] } ] } ] } ] }
  ]
})";

class DropdownTest : public ::testing::Test {
protected:
    DropdownTest() {
        // The type must be registered before Instantiate meets its name in the prefab. Template
        // and CaptionText are set there too, though HookedDropdown declares neither; they come
        // from its base.
        ComponentRegistry::Global().Register<HookedDropdown>("HookedDropdown").Base<Dropdown>();
        folder.Write("Prefabs/Languages.json", kRow);
        GameObject* row = Instantiate(engine, "Prefabs/Languages", &canvas);
        dropdown = row->GetComponent<HookedDropdown>();
        dropdown->AddOptions({"English", "日本語", "한국어", "ภาษาไทย"});
        // Option 1 is chosen silently and before the listener is added, so the list of changes
        // starts empty.
        dropdown->SetValueWithoutNotify(1);
        dropdown->OnValueChanged.AddListener([this](int v) { changes.push_back(v); });
        ui.Step();
    }
    // Declared before the harness, so the folder is built first and outlives the engine that reads
    // from it.
    testing::ResourceFolder folder;
    UiHarness ui;
    Engine& engine = ui.GetEngine();
    GameObject& canvas = testing::MakeCanvas(engine);
    HookedDropdown* dropdown = nullptr;
    std::vector<int> changes;
};

TEST_F(DropdownTest, AClickOpensTheOptionsAsTogglesWithTheChosenOneOn) {
    EXPECT_EQ(dropdown->CaptionText->GetText(), "日本語");
    ASSERT_TRUE(ui.Click("Canvas/Languages"));
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Opened, 1);
    std::vector<Toggle*> items = dropdown->Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(items[1]->IsOn());
    EXPECT_FALSE(items[0]->IsOn());
    std::vector<Toggle*> found;
    dropdown->ListObject()->GetComponentsInChildren<Toggle>(found);
    // Equal vectors mean the same toggles in the same order, with no extra one such as the pattern
    // row's.
    EXPECT_EQ(found, items);
    EXPECT_EQ(items[3]->GetGameObject().GetComponentInChildren<Text>()->GetText(), "ภาษาไทย");
}

TEST_F(DropdownTest, PickingAnOptionSetsTheValueAndClosesTheList) {
    ui.Click("Canvas/Languages");
    GameObject& item = dropdown->Items()[2]->GetGameObject();
    // The position is worked out before the press, while the list is still open.
    ui.ClickAt(ui.CenterOf(item));
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(dropdown->CaptionText->GetText(), "한국어");
    EXPECT_FALSE(dropdown->IsExpanded());
    // Hiding from code closes it too, and nothing changes.
    ui.Click("Canvas/Languages");
    dropdown->Hide();
    ui.Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(changes.size(), 1u);
}

// A list longer than its window opens scrolled so that the chosen option shows whole,
// wherever it lies in the list; one near the top leaves the list at its start.
TEST_F(DropdownTest, TheListOpensScrolledToTheChosenOption) {
    dropdown->ClearOptions();
    std::vector<std::string> options;
    for (int i = 0; i < 12; ++i) options.push_back("Option " + std::to_string(i));
    dropdown->AddOptions(options);
    // Twelve rows of 100 units make 1200 against a window of 600. Rows 0 to 5 fit without
    // scrolling, with 5 ending right at the bottom edge; 8 and 11 show whole only after a scroll.
    for (int chosen : {0, 1, 5, 8, 11}) {
        SCOPED_TRACE(chosen);
        dropdown->SetValueWithoutNotify(chosen);
        ui.Step();
        ASSERT_TRUE(ui.Click("Canvas/Languages"));
        ui.Step();
        ASSERT_TRUE(dropdown->IsExpanded());
        std::vector<Toggle*> items = dropdown->Items();
        ASSERT_EQ(items.size(), 12u);
        EXPECT_TRUE(items[static_cast<std::size_t>(chosen)]->IsOn());
        const Rect window = RectTransform::Of(*dropdown->ListObject()->Find("Viewport"))->WorldRect();
        const Rect item = RectTransform::Of(items[static_cast<std::size_t>(chosen)]->GetGameObject())->WorldRect();
        // World rectangles have Y up, so Y is the bottom edge and Y + Height the top; half a unit
        // of rounding is allowed.
        EXPECT_GE(item.Y, window.Y - 0.5f);
        EXPECT_LE(item.Y + item.Height, window.Y + window.Height + 0.5f);
        if (chosen <= 1) {
            const Rect first = RectTransform::Of(items[0]->GetGameObject())->WorldRect();
            EXPECT_NEAR(first.Y + first.Height, window.Y + window.Height, 0.5f) << "the list starts at its top";
        }
        // Closed again so that the click of the next round opens the list and does not meet one
        // already open.
        dropdown->Hide();
        ui.Step();
    }
}

}  // namespace
}  // namespace engine
