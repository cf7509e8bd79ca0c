#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

TEST(AppOptionsTest, FramesAndScreenshotGoTogether) {
    ParseResult both = ParseAppOptions({"--headless", "--frames", "400", "--screenshot", "out.png"});
    EXPECT_EQ(both.Error, "");
    EXPECT_TRUE(both.Options.Headless);
    EXPECT_EQ(both.Options.Frames, 400);
    EXPECT_EQ(both.Options.Screenshot, "out.png");
    ParseResult joined = ParseAppOptions({"--frames=12", "--screenshot=a.png"});
    EXPECT_EQ(joined.Error, "");
    EXPECT_EQ(joined.Options.Frames, 12);
}

TEST(AppOptionsTest, UsageErrorsAreReported) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "0", "--screenshot", "a.png"},
        {"--frames", "-3", "--screenshot", "a.png"},
        {"--frames", "12x", "--screenshot", "a.png"},
        {"--frames", "10"},
        {"--screenshot", "a.png"},
        {"--lang"},
        {"--autotap"},
    };
    for (const auto& arguments : bad) {
        SCOPED_TRACE(arguments.front() + (arguments.size() > 1 ? " " + arguments[1] : ""));
        EXPECT_NE(ParseAppOptions(arguments).Error, "");
    }
}

}  // namespace
}  // namespace quorvel
