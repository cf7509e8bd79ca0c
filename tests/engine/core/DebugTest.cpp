/*
 * Checks that messages logged with no sink set are discarded, and that nested captures each
 * receive what is logged while they live: the warning reaches both, the later error only the outer
 * one, so inner sees one message and outer two.
 */
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DebugTest, DiscardsEverythingUntilSomethingListens) {
    Debug::SetSink(nullptr);
    EXPECT_FALSE(Debug::IsEnabled());
    Debug::Log("quiet");
    Debug::LogWarning(42);
    Debug::LogError(std::string("still quiet"));

    Debug::Capture outer;
    {
        Debug::Capture inner;
        EXPECT_TRUE(Debug::IsEnabled());
        Debug::LogWarning(Str("File does not exist : ", "/data/Route.bytes"));
        EXPECT_EQ(inner.Messages().size(), 1u);
    }
    Debug::LogError(3.5);
    ASSERT_EQ(outer.Messages().size(), 2u);
    EXPECT_EQ(outer.Messages()[0].Level, LogLevel::Warning);
    EXPECT_EQ(outer.Messages()[1].Text, "3.5");
    EXPECT_EQ(outer.Count(LogLevel::Warning, "Route"), 1);
}

}  // namespace
}  // namespace engine
