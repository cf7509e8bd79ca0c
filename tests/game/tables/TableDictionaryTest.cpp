/*
 * Exercises TableDictionary on its own, with a small record type and no files. Records are added
 * under a key, either in one call or by filling a staged record and then adding it, and are read
 * back by key, by position or by iteration. The tests hold it to registration order, to the first
 * record of a repeated key, and to addresses that do not change as it grows.
 */
#include "game/tables/TableDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace quorvel {
namespace {

// The record type supplies its own name, which appears in the missing-key message, and defaults
// that stand for an empty record.
struct Row {
    static constexpr std::string_view TypeName = "Row";
    std::int32_t Num = 0;
    std::string Text;
};

TEST(TableDictionaryTest, KeepsRegistrationOrderAndTheFirstOfADuplicateKey) {
    TableDictionary<Row> rows;
    EXPECT_TRUE(rows.TryAdd(30, {30, "c"}));
    EXPECT_TRUE(rows.TryAdd(10, {10, "a"}));
    EXPECT_FALSE(rows.TryAdd(30, {30, "again"}));
    EXPECT_TRUE(rows.TryAdd(20, {20, "b"}));
    std::vector<std::string> order;
    for (const Row& row : rows) order.push_back(row.Text);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(rows[30].Text, "c");
    // At() takes a position and operator[] a key: position 2 is the third record accepted, the one
    // with key 20, as the refused one took no place.
    EXPECT_EQ(rows.At(2).Num, 20);
}

TEST(TableDictionaryTest, FindsEveryKeyOfLargeStridedAndNegativeSets) {
    struct Pattern {
        const char* Name;
        std::int32_t First;
        std::int32_t Step;
    };
    // Multiples of 1024 and 65536 have their low 10 or 16 bits all zero, so an index that picked
    // slots by those bits alone would pile the keys onto one place.
    for (const Pattern& p : {Pattern{"story run", 10000100, 1}, Pattern{"every 1024th", 0, 1024},
                             Pattern{"every 65536th", 65536, 65536}, Pattern{"chapters", 100, 10000000},
                             Pattern{"negative", -1, -3}}) {
        SCOPED_TRACE(p.Name);
        TableDictionary<Row> rows;
        // The widest step gets fewer rows to stay within 32 bits: 100 + 200 * 10000000 is
        // 2000000100, still below the limit of 2147483647.
        const int count = p.Step == 10000000 ? 200 : 20000;
        for (int i = 0; i < count; ++i) {
            std::int32_t key = p.First + static_cast<std::int32_t>(i) * p.Step;
            ASSERT_TRUE(rows.TryAdd(key, {key, std::to_string(i)}));
        }
        for (int i = 0; i < count; ++i) {
            const Row* row = rows.Find(p.First + static_cast<std::int32_t>(i) * p.Step);
            ASSERT_NE(row, nullptr);
            ASSERT_EQ(row->Text, std::to_string(i));
        }
        // One step beyond the last key added, so it follows the same pattern but must not be
        // found.
        EXPECT_EQ(rows.Find(p.First + count * p.Step), nullptr);
    }
}

TEST(TableDictionaryTest, AMissingKeyIsLoggedAndReadsAsAnEmptyRecord) {
    TableDictionary<Row> rows;
    rows.TryAdd(1, {1, "one"});
    engine::Debug::Capture log;
    EXPECT_EQ(rows[2].Num, 0);
    EXPECT_TRUE(rows[2].Text.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Row has no record 2"));
    rows.Clear();
    EXPECT_TRUE(rows.Empty());
    EXPECT_EQ(rows.Find(1), nullptr);
    // Key 1 was in use before Clear, so accepting it shows that the index was emptied along with
    // the records.
    EXPECT_TRUE(rows.TryAdd(1, {1, "after clear"}));
}

TEST(TableDictionaryTest, RecordsStayWhereTheyWereAddedAcrossEveryBlockSize) {
    // Enough rows to reach the blocks of several MiB that come straight from the system.
    constexpr int kCount = 150000;
    TableDictionary<Row> rows;
    std::vector<const Row*> placed;
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(rows.TryAdd(i * 7, {i * 7, std::to_string(i)}));
        // Remembers the address right after the add; had any later growth moved the record, the
        // comparison below would fail.
        placed.push_back(rows.Find(i * 7));
    }
    ASSERT_EQ(rows.Count(), static_cast<std::size_t>(kCount));
    int position = 0;
    for (const Row& row : rows) {
        ASSERT_EQ(&row, placed[position]) << position;
        ASSERT_EQ(row.Text, std::to_string(position));
        ++position;
    }
    EXPECT_EQ(position, kCount);
    EXPECT_EQ(&rows.At(kCount - 1), placed.back());
    rows.Clear();
    EXPECT_TRUE(rows.Empty());
    EXPECT_EQ(rows.Find(7), nullptr);
    EXPECT_TRUE(rows.TryAdd(7, {7, "after clear"}));
    EXPECT_EQ(rows[7].Text, "after clear");
}

TEST(TableDictionaryTest, AStagedRecordIsCountedOnlyOnceAddedAndIsFilledAgainWhenItsKeyIsTaken) {
    TableDictionary<Row> rows;
    // The staged record can be written in place, but stays invisible to Count and Find until
    // AddStaged accepts its key.
    Row& first = rows.Staged();
    first = {5, "five"};
    EXPECT_EQ(rows.Count(), 0u);
    EXPECT_EQ(rows.Find(5), nullptr);
    ASSERT_TRUE(rows.AddStaged(5));

    Row& again = rows.Staged();
    again = {5, "five again"};
    EXPECT_FALSE(rows.AddStaged(5));
    EXPECT_EQ(rows.Count(), 1u);
    // The refused record is handed out again, and a plain add in between is not lost.
    EXPECT_EQ(&rows.Staged(), &again);
    // Added while the refused record is still staged, so both ways of adding have to share the
    // storage without overwriting each other.
    EXPECT_TRUE(rows.TryAdd(6, {6, "six"}));
    Row& next = rows.Staged();
    next = {7, "seven"};
    ASSERT_TRUE(rows.AddStaged(7));
    // Filled but never added, so it must appear neither in the iteration nor under key 8.
    rows.Staged() = {8, "dropped"};
    rows.DropStaged();

    std::vector<std::string> order;
    for (const Row& row : rows) order.push_back(row.Text);
    EXPECT_EQ(order, (std::vector<std::string>{"five", "six", "seven"}));
    EXPECT_EQ(rows.Find(8), nullptr);
}

}  // namespace
}  // namespace quorvel
