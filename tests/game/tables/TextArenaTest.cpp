#include "game/tables/TextArena.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

TEST(TextArenaTest, EveryTextReadsBackThoughShortOnesAreShared) {
    TextArena arena;
    // Short texts that repeat, many different ones (so that they meet in the places
    // remembered for sharing), texts just short enough and just too long to share.
    std::vector<std::string> texts;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 600; ++i) texts.push_back("v" + std::to_string(i % (round + 1) == 0 ? i : i * 7));
        texts.push_back("player");
        texts.push_back(std::string(32, 'a' + round));
        texts.push_back(std::string(33, 'a' + round));
        texts.push_back(std::string(300, 'z'));
    }
    std::vector<RecordText> assigned(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) arena.Assign(assigned[i], texts[i]);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(assigned[i].View(), texts[i]) << i;
        EXPECT_EQ(assigned[i].c_str()[texts[i].size()], '\0');
        EXPECT_FALSE(assigned[i].OwnsBytes());
    }
    // A short text assigned again right after takes no bytes; a long one is copied.
    RecordText again;
    const std::size_t used = arena.BytesUsed();
    arena.Assign(again, "player");
    EXPECT_EQ(arena.BytesUsed(), used);
    arena.Assign(again, std::string(300, 'z'));
    EXPECT_GT(arena.BytesUsed(), used);
}

TEST(TextArenaTest, ATextGivenBackByRewindIsNotSharedAfterwards) {
    TextArena arena;
    RecordText kept;
    RecordText dropped;
    RecordText equal;
    RecordText later;
    arena.Assign(kept, "kept");
    const char* mark = arena.Mark();
    // A record read again in its place: its text is given back ...
    arena.Assign(dropped, "player");
    arena.Rewind(mark);
    // ... so an equal text gets bytes of its own, which the next text does not
    // write over.
    arena.Assign(equal, "player");
    arena.Assign(later, "someone else entirely");
    EXPECT_EQ(equal.View(), "player");
    EXPECT_EQ(later.View(), "someone else entirely");
    EXPECT_EQ(kept.View(), "kept");
    // Clearing forgets every text, and the arena fills again from nothing.
    arena.Clear();
    arena.Assign(equal, "player");
    EXPECT_EQ(equal.View(), "player");
}

}  // namespace
}  // namespace quorvel
