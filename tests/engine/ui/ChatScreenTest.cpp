/*
 * Builds the demo chat with twelve messages in a test window, steps one frame, then checks the
 * layout of the shown bubbles and one rendered pixel.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/testing/ChatDemo.h"
#include "engine/testing/UiHarness.h"

namespace engine {
namespace {

TEST(ChatScreenTest, TheDemoChatLaysOutBubblesToTheirTextAndDrawsIt) {
    UiHarness ui(540, 980);
    ChatDemo demo;
    Debug::Capture capture;
    // Stops the test on failure, because the list is dereferenced below.
    ASSERT_TRUE(demo.Build(ui.GetEngine(), ChatDemo::SampleMessages(12)));
    EXPECT_EQ(capture.Count(LogLevel::Warning, ""), 0) << (capture.Messages().empty() ? "" : capture.Messages()[0].Text);
    ui.Step();
    ListView& list = *demo.List();
    EXPECT_FLOAT_EQ(list.NormalizedScrollPosition(), 1);
    // The newest line is shown; every shown bubble wraps its text inside the maximum width.
    ASSERT_NE(list.VisibleCell(11), nullptr);
    for (ListCell* cell : list.VisibleCells()) {
        auto* bubble = static_cast<DemoBubbleCell*>(cell);
        Vector2 label = RectTransform::Of(bubble->Label->GetGameObject())->Size();
        EXPECT_LE(label.X, bubble->MaxWidth);
        EXPECT_FLOAT_EQ(label.Y, bubble->Label->PreferredHeight());
        // A cell is as tall as its wrapped text plus a fixed 100, so its height follows the
        // message.
        EXPECT_FLOAT_EQ(RectTransform::Of(cell->GetGameObject())->Size().Y, label.Y + 100);
    }
    const FrameBuffer& frame = ui.Backend().Render();
    // Rows count down from the top, so 970 of 980 is near the bottom edge.
    EXPECT_EQ(frame.PixelAt(5, 970), 0xdfe6eeffu);  // the camera's background at the bottom-left
    // A picture is saved only when this variable names a folder; otherwise nothing is written.
    if (const char* folder = std::getenv("QUORVEL_SCREENSHOT_DIR")) {
        EXPECT_TRUE(ui.Screenshot((std::filesystem::path(folder) / "chat.png").string()));
    }
}

}  // namespace
}  // namespace engine
