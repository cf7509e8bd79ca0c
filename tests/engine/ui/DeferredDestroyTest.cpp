/*
 * Destroys a popup that lies over another image and checks, with no frame stepped in between, that
 * references to it read as empty, that its path finds nothing, and that drawing and hit testing at
 * that point give the image below.
 */
#include <gtest/gtest.h>

#include "engine/testing/UiHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

TEST(DeferredDestroyTest, ADestroyedPopupIsGoneAtOnceForReferencesDrawingAndClicks) {
    UiHarness ui;
    Engine& engine = ui.GetEngine();
    GameObject& canvas = testing::MakeCanvas(engine);
    Image& below = testing::MakeImage(engine, "Below", canvas, {0, 0}, {400, 400}, {0, 0, 1, 1});
    Image& popup = testing::MakeImage(engine, "Popup", canvas, {0, 0}, {400, 400}, {1, 0, 0, 1});
    Button& ok = popup.GetGameObject().AddComponent<Button>();
    int clicks = 0;
    ok.OnClick.AddListener([&] { ++clicks; });
    Ref<GameObject> popupRef(&popup.GetGameObject());
    Ref<Button> okRef(&ok);

    engine.Destroy(popup.GetGameObject());
    EXPECT_FALSE(popupRef);
    EXPECT_FALSE(okRef);
    EXPECT_EQ(ui.Find("Canvas/Popup"), nullptr);
    EXPECT_EQ(ui.Ui().Events().ObjectUnder({270, 490}), &below.GetGameObject());
    EXPECT_EQ(ui.Backend().Render().PixelAt(270, 490), 0x0000ffffu);
    // The click goes where the popup's button was; the count would rise if that button still took
    // part.
    ui.ClickAt({270, 490});
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace engine
