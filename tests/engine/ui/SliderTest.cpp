/*
 * Drives a slider through simulated drags and direct calls, and checks both the value and what
 * listeners hear. The fixture builds a track with a handle and a fill, then records value changes
 * in one list and ends of drags in another. Tests compare those lists with the slider's own state,
 * so a repeated or missing notification fails even when the final value is right.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "engine/testing/UiHarness.h"
#include "engine/ui/EventTrigger.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeFill;
using testing::MakeImage;

class SliderTest : public ::testing::Test {
protected:
    SliderTest() {
        Image& track = MakeImage(engine, "Volume", canvas, {0, 0}, {800, 60}, {0.5f, 0.5f, 0.5f, 1});
        GameObject& area = MakeFill(engine, "Area", track.GetGameObject());
        GameObject& handle = testing::MakeRect(engine, "Handle", area, {0, 0}, {60, 60});
        handle.AddComponent<Image>();
        GameObject& fill = MakeFill(engine, "Fill", track.GetGameObject());
        fill.AddComponent<Image>().SetColor({1, 0, 0, 1});
        slider = &track.GetGameObject().AddComponent<Slider>();
        slider->HandleRect = RectTransform::Of(handle);
        slider->FillRect = RectTransform::Of(fill);
        slider->OnValueChanged.AddListener([this](float v) { values.push_back(v); });
        // The trigger sits on the slider's own object, so both take part in the same drag, and the
        // value is recorded as it stands when the drag ends.
        auto& trigger = track.GetGameObject().AddComponent<EventTrigger>();
        trigger.Entry(TriggerEvent::EndDrag).AddListener([this](PointerEventData&) { endValues.push_back(slider->Value()); });
    }

    UiHarness ui{540, 980};
    Engine& engine = ui.GetEngine();
    GameObject& canvas = MakeCanvas(engine);
    Slider* slider = nullptr;
    std::vector<float> values;
    std::vector<float> endValues;
};

TEST_F(SliderTest, DraggingMovesTheValueAllAlongAndEndsOnce) {
    // Sets the start without a notification, so the list holds only what the drag reports.
    slider->SetValueWithoutNotify(0.25f);
    ASSERT_TRUE(ui.DragSlider("Canvas/Volume", 0.75f, 5));
    EXPECT_NEAR(slider->Value(), 0.75f, 0.01f);
    EXPECT_GE(values.size(), 3u);
    // Strictly rising values also rule out a notification that repeats the previous value.
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GT(values[i], values[i - 1]);
    ASSERT_EQ(endValues.size(), 1u);
    EXPECT_NEAR(endValues[0], 0.75f, 0.01f);
    // The fill and the handle follow the value.
    EXPECT_NEAR(slider->FillRect->AnchorMax().X, 0.75f, 0.01f);
    EXPECT_NEAR(slider->HandleRect->AnchorMin().X, 0.75f, 0.01f);
}

TEST_F(SliderTest, ValuesClampToTheRangeAndRoundForWholeNumbers) {
    slider->SetMinValue(1);
    slider->SetMaxValue(5);
    slider->SetWholeNumbers(true);
    // Raising the minimum to 1 moves the value off 0, so notifications from the setup are dropped
    // before counting.
    values.clear();
    slider->SetValue(3.4f);
    slider->SetValue(99);
    slider->SetValue(99);
    // 3.4 rounds to 3 and 99 clamps to 5. The second 99 changes nothing and so adds no entry.
    EXPECT_EQ(values, (std::vector<float>{3, 5}));
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1);
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresDrags) {
    slider->SetInteractable(false);
    ui.DragSlider("Canvas/Volume", 1, 4);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    EXPECT_TRUE(values.empty());
}

}  // namespace
}  // namespace engine
