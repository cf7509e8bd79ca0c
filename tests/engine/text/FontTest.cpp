#include "engine/text/Font.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

// A descriptor damaged in every way a face entry can be: the sound entries still make
// the font, and each bad one is logged with the descriptor's path.
TEST(FontTest, DamagedFaceEntriesAreLoggedAndSkippedOrReadAsTheFirstFace) {
    testing::ResourceFolder folder;
    folder.Write("Fonts/Damaged.json", R"({ "Faces": [
        { "Index": 0 },
        { "File": 5 },
        "NotoSans-Bold.ttf",
        { "File": "NotoSans-Bold.ttf", "Index": "second" },
        { "File": "NotoSans-Bold.ttf", "Index": 1e300 },
        { "File": "NotoSans-Bold.ttf", "Index": -1 } ] })");
    Debug::Capture log;
    auto font = Font::Load("Fonts/Damaged");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Faces().size(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Font descriptor Fonts/Damaged: a face without a \"File\""), 3);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Index\" of NotoSans-Bold.ttf is not a face number"), 3);
}

}  // namespace
}  // namespace engine
