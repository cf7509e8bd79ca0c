/*
 * Fills a three-entry cache with ten keys, looking up every key added so far in the round after
 * each addition, then clears it and repeats.
 */
#include "engine/text/BoundedCache.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Once full, each new entry drops the oldest, round after round and after a clear.
TEST(BoundedCacheTest, KeepsTheNewestEntriesUpToItsCapacity) {
    BoundedCache<std::string, int> cache(3);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 10; ++i) {
            cache.Add("key " + std::to_string(i), i);
            ASSERT_LE(cache.Size(), 3u);
            for (int j = 0; j <= i; ++j) {
                const int* found = cache.Find("key " + std::to_string(j));
                // After adding 5, keys 3 to 5 remain: 3 + 3 > 5, but 2 + 3 is not.
                if (j + 3 > i) {
                    ASSERT_TRUE(found) << "entry " << j << " after adding " << i;
                    EXPECT_EQ(*found, j);
                } else {
                    EXPECT_FALSE(found) << "entry " << j << " after adding " << i;
                }
            }
        }
        // The second round adds the same keys again, so eviction order left over from the first
        // would show.
        cache.Clear();
        EXPECT_EQ(cache.Size(), 0u);
        EXPECT_FALSE(cache.Find(std::string("key 9")));
    }
}

}  // namespace
}  // namespace engine
