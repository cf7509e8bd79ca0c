// Reading the timeline's layout: members an entry lacks read as 0, bad values are
// logged and read as 0, entries that are not objects are skipped, and a text that is
// not a JSON object is no layout.

#include "game/progress_views/TimelineLayout.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace quorvel {
namespace {

using Data = TimelineLayout::Data;

// The whole cell list is compared, so count and order matter as well as values. An entry that is
// an object keeps its place even if each of its members is bad, while a skipped entry leaves no
// zero cell behind.
TEST(TimelineLayoutTest, EntriesReadSoundlyWhateverTheyHold) {
    struct Case {
        const char* what;
        // The ranges are checked, not cut down: 300 reduced to eight bits would give 44, but the
        // expected cell type is 0.
        const char* json;
        std::vector<Data> cells;
    };
    const Case cases[] = {
        {"a whole entry", R"({"cellData":[{"position":{"x":240.5,"y":-30},"cellType":2,"id":1010}]})", {{{240.5f, -30}, 2, 1010}}},
        {"missing members", R"({"cellData":[{}, {"id":1013}, {"position":{"y":7}}]})",
         {{{0, 0}, 0, 0}, {{0, 0}, 0, 1013}, {{0, 7}, 0, 0}}},
        {"wrong types and ranges", R"({"cellData":[{"position":[1,2],"cellType":300,"id":"1010"}, {"id":1.5}, {"id":4294967296}]})",
         {{{0, 0}, 0, 0}, {{0, 0}, 0, 0}, {{0, 0}, 0, 0}}},
        {"entries that are not objects", R"({"cellData":[7, null, {"id":2085}, "x"]})", {{{0, 0}, 0, 2085}}},
        {"no cell list", R"({"cells":[]})", {}},
        {"a cell list that is not a list", R"({"cellData":{"id":1}})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Debug::Capture quiet;
        auto layout = TimelineLayout::FromJson(c.json, "test");
        // A missing or wrongly typed cell list still gives a layout, only one without cells.
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(layout->cellData, c.cells);
    }
}

TEST(TimelineLayoutTest, TextThatIsNotAJsonObjectIsNoLayout) {
    // "[1, 2]" and "42" are valid JSON, so parsing alone is not enough: the top level has to be an
    // object.
    for (const char* text : {"", "not json", "[1, 2]", "{\"cellData\": [", "42"}) {
        SCOPED_TRACE(text);
        engine::Debug::Capture log;
        EXPECT_FALSE(TimelineLayout::FromJson(text, "Data/TimelineUIInfo").has_value());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Data/TimelineUIInfo"));
    }
}

TEST(TimelineLayoutTest, ItsOwnTextReadsBackTheSame) {
    // 255 and a negative id must survive writing and reading. -5.25 has an exact binary form, so
    // the cells can be compared for equality.
    TimelineLayout layout({Data({120, 980}, 1, 1000), Data({-5.25f, 3}, 255, -2015)});
    auto read = TimelineLayout::FromJson(layout.ToJson(), "round trip");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->cellData, layout.cellData);
}

}  // namespace
}  // namespace quorvel
