// Bursts of writes become one batch: after a quiet spell, or after the longest wait
// while writes keep coming.

#include "engine/io/ChangeBatch.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Paths = std::vector<std::filesystem::path>;

TEST(ChangeBatchTest, ABurstIsHandedOverOnceItWentQuiet) {
    ChangeBatch batch;
    batch.Add({"content/ChatData.csv"}, 10.0);
    batch.Add({"content/.ChatData.csv.swp", "content/ChatData.csv"}, 10.05);
    EXPECT_TRUE(batch.TakeDue(10.05 + ChangeBatch::Quiet / 2).empty());
    EXPECT_EQ(batch.TakeDue(10.06 + ChangeBatch::Quiet), (Paths{"content/.ChatData.csv.swp", "content/ChatData.csv"}));
    EXPECT_FALSE(batch.Pending());
    EXPECT_TRUE(batch.TakeDue(20).empty());
}

TEST(ChangeBatchTest, SteadyWritingIsHandedOverAfterTheLongestWait) {
    ChangeBatch batch;
    double now = 0;
    for (; now < ChangeBatch::Longest; now += ChangeBatch::Quiet / 2) {
        batch.Add({"content/Multilingual.csv"}, now);
        ASSERT_TRUE(batch.TakeDue(now).empty()) << now;
    }
    batch.Add({"content/Multilingual.csv"}, now);
    EXPECT_EQ(batch.TakeDue(now), Paths{"content/Multilingual.csv"});
}

}  // namespace
}  // namespace engine
