/*
 * Checks how binary table files are read into the shared Table dictionaries: record order,
 * repeated keys, bad enumeration texts, and files that end or go wrong inside a record. The tests
 * write records with a BinaryWriter, pass the bytes through a MemoryStream and a BinaryReader to
 * ReadTableFile, then compare the returned report, the table and the captured log. Because the
 * tables outlive a test, the fixtures clear them before and after each one. A parameterized suite
 * loads text tables that make the key index hard to size, and the last tests check the arithmetic
 * of the size estimate.
 */
#include "game/tables/ReadTableFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/FileBytes.h"
#include "game/tables/Table.h"
#include "tests/support/TempFolder.h"
#include "tools/tables/BinaryWriter.h"

namespace quorvel {
namespace {

using engine::Debug;
using engine::LogLevel;
using tabletools::BinaryWriter;
using tabletools::WriteRecord;

// The list decides the record's size in the file: four bytes for Num, four for the count and four
// for each checkpoint, so one checkpoint makes 12 bytes and three make 20.
Route MakeRoute(std::int32_t num, std::vector<std::int32_t> checkpoints) {
    Route route;
    route.Num = num;
    route.Arr_Checkpoint = std::move(checkpoints);
    return route;
}

// A story node written field by field, so the enumeration texts can be anything.
void WriteNode(BinaryWriter& w, std::int32_t num, std::string_view position, std::string_view type,
               float delay = 1.5f, std::string_view thumbnail = "mirel") {
    // The writes must keep to the order in which ChatData is read, since nothing in the file names
    // a field.
    w.WriteInt32(num);
    w.WriteString(position);
    w.WriteString(type);
    w.WriteString(thumbnail);         // Thumbnail
    w.WriteInt32(8001);               // Name
    // For num 100 the four following indices are 101, 102, 0 and 0.
    for (std::int32_t next : {num + 1, num + 2, 0, 0}) w.WriteInt32(next);
    w.WriteSingle(delay);             // Delay
    // Parameter holds the zero-based number of its triple, while Triple() counts from one, so
    // Triple(4).Parameter reads 3.
    for (int triple = 0; triple < 4; ++triple) {
        w.WriteInt32(triple);         // Parameter
        w.WriteInt32(0);              // Command
        w.WriteString("");            // Value, empty
    }
}

class ReadTableFileTest : public ::testing::Test {
protected:
    // The tables are static, so records left by an earlier test would occupy keys and add to the
    // counts here.
    void SetUp() override { Table::ClearAll(); }
    void TearDown() override { Table::ClearAll(); }

    // T has to be named by the caller, as the arguments don't give it. ReadTableFile takes the
    // stream beside the reader built on it, so both refer to the same bytes.
    template <class T>
    TableFileReport Read(const std::vector<std::uint8_t>& bytes) {
        MemoryStream stream(bytes);
        BinaryReader reader(stream);
        return ReadTableFile<T>(reader, stream);
    }

    // Walks the table itself, so the result shows the order of registration rather than a sorted
    // order.
    static std::vector<std::int32_t> RouteKeys() {
        std::vector<std::int32_t> keys;
        for (const Route& route : Table::Route) keys.push_back(route.Num);
        return keys;
    }

    // As a member it collects messages from before SetUp until the fixture is destroyed, so a test
    // can look for lines from any read it made.
    Debug::Capture log;
};

// An empty file is a valid table without records: its end does not fall inside a record, so the
// read does not count as stopped and the completion line still appears.
TEST_F(ReadTableFileTest, EmptyFileGivesNoRecords) {
    TableFileReport report = Read<Route>({});
    EXPECT_EQ(report.Count, 0);
    EXPECT_FALSE(report.Stopped);
    EXPECT_TRUE(Table::Route.Empty());
    EXPECT_TRUE(log.Contains(LogLevel::Log, "Route Complete : 0, 0"));
}

TEST_F(ReadTableFileTest, RegistersRecordsInFileOrder) {
    BinaryWriter w;
    // The keys are out of numeric order, so a table that sorted them would give 10, 20, 30 and
    // fail.
    for (std::int32_t key : {30, 10, 20}) WriteRecord(w, MakeRoute(key, {key + 1}));
    TableFileReport report = Read<Route>(w.Bytes());
    EXPECT_EQ(report.Count, 3);
    EXPECT_EQ(RouteKeys(), (std::vector<std::int32_t>{30, 10, 20}));
    EXPECT_EQ(Table::Route[10].Arr_Checkpoint, (std::vector<std::int32_t>{11}));
    // The second number in the line is the file's size: three records of 12 bytes give 36.
    EXPECT_TRUE(log.Contains(LogLevel::Log, "Route Complete : 3, " + std::to_string(w.Bytes().size())));

    BinaryWriter h;
    for (std::int32_t key : {7, 3, 5}) {
        History entry;
        entry.Num = key;
        entry.Image_Code = key * 10;
        WriteRecord(h, entry);
    }
    Read<History>(h.Bytes());
    std::vector<std::int32_t> keys;
    for (const History& entry : Table::History) keys.push_back(entry.Num);
    EXPECT_EQ(keys, (std::vector<std::int32_t>{7, 3, 5}));
}

TEST_F(ReadTableFileTest, KeepsTheFirstOfTwoRecordsSharingAKey) {
    BinaryWriter w;
    WriteRecord(w, MakeRoute(5, {1}));
    WriteRecord(w, MakeRoute(6, {2}));
    WriteRecord(w, MakeRoute(5, {3}));
    TableFileReport report = Read<Route>(w.Bytes());
    // Count covers the refused record too: three were read while the table holds two.
    EXPECT_EQ(report.Count, 3);
    EXPECT_FALSE(report.Stopped);
    EXPECT_EQ(Table::Route.Count(), 2u);
    EXPECT_EQ(Table::Route[5].Arr_Checkpoint, (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(log.Contains(LogLevel::Log, "Route : Aleady Exist ID : 5"));
}

TEST_F(ReadTableFileTest, AFileEndingInsideARecordKeepsTheRecordsBefore) {
    BinaryWriter w;
    WriteRecord(w, MakeRoute(1, {10, 11}));
    WriteRecord(w, MakeRoute(2, {20, 21}));
    std::vector<std::uint8_t> bytes = w.Bytes();
    // Each record takes 16 bytes, so 29 of 32 remain and the last checkpoint of the second record
    // has one byte of its four. A record cut like this must not reach the table.
    bytes.resize(bytes.size() - 3);
    TableFileReport report = Read<Route>(bytes);
    EXPECT_TRUE(report.Stopped);
    EXPECT_EQ(report.Count, 1);
    EXPECT_EQ(RouteKeys(), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Route : reading stopped"));
}

TEST_F(ReadTableFileTest, ANegativeListCountStopsTheFile) {
    BinaryWriter w;
    WriteRecord(w, MakeRoute(1, {10}));
    w.WriteInt32(2);
    w.WriteInt32(-1);  // the list count
    // Well formed, but out of reach: without a usable count the reader cannot tell where the
    // record before it ends.
    WriteRecord(w, MakeRoute(3, {30}));
    TableFileReport report = Read<Route>(w.Bytes());
    EXPECT_TRUE(report.Stopped);
    EXPECT_EQ(RouteKeys(), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "impossible count -1"));
}

TEST_F(ReadTableFileTest, ReadsNodeEnumerationsFromTheirNamesAndEmptyValues) {
    BinaryWriter w;
    WriteNode(w, 100, "Right", "Artifact");
    TableFileReport report = Read<ChatData>(w.Bytes());
    ASSERT_EQ(report.Count, 1);
    EXPECT_FALSE(report.Stopped);
    const ChatData& node = Table::ChatData[100];
    // Comparing integers pins the values behind the names: Right is 1 and Artifact is 6.
    EXPECT_EQ(static_cast<int>(node.NodePosition), 1);
    EXPECT_EQ(static_cast<int>(node.NodeType), 6);
    EXPECT_EQ(node.Thumbnail, "mirel");
    EXPECT_EQ(node.Sel01_NextIndex_Fail, 102);
    EXPECT_EQ(node.Delay, 1.5f);
    EXPECT_EQ(node.Triple(4).Parameter, 3);
    EXPECT_EQ(node.Triple(4).Value, "");
}

// A bad enumeration text spoils one record but not the position in the file, because the record's
// remaining fields are still consumed and the next one starts in the right place. That is why
// Stopped stays false here, unlike after a negative list count.
TEST_F(ReadTableFileTest, AnEnumerationNamingNothingDropsOnlyItsRecord) {
    BinaryWriter w;
    WriteNode(w, 100, "Left", "Monologue", 1.5f, "first");
    WriteNode(w, 101, "Left", "Normal", 1.5f, "dropped one");
    WriteNode(w, 102, "Middle", "Selection", 1.5f, "dropped two");
    WriteNode(w, 103, "Right", "Blank", 1.5f, "last");
    TableFileReport report = Read<ChatData>(w.Bytes());
    EXPECT_FALSE(report.Stopped);
    EXPECT_EQ(report.Dropped, 2);
    // Dropped records are left out of Count, whereas a record refused for its repeated key is
    // included.
    EXPECT_EQ(report.Count, 2);
    std::vector<std::int32_t> keys;
    for (const ChatData& node : Table::ChatData) keys.push_back(node.Num);
    EXPECT_EQ(keys, (std::vector<std::int32_t>{100, 103}));
    EXPECT_EQ(Table::ChatData[103].NodeType, TagManager::Table::Tag::NodeType::Blank);
    // The dropped records' texts give their room back without touching the kept ones.
    EXPECT_EQ(Table::ChatData[100].Thumbnail, "first");
    EXPECT_EQ(Table::ChatData[103].Thumbnail, "last");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ChatData : record 101 dropped, NodeType \"Normal\" names no NodeType"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "record 102 dropped, NodePosition \"Middle\" names no NodePos"));
}


TEST_F(ReadTableFileTest, ADelayThatIsNoFiniteNumberReadsAsTheDefault) {
    BinaryWriter w;
    WriteNode(w, 100, "Left", "Monologue", std::numeric_limits<float>::quiet_NaN());
    WriteNode(w, 101, "Left", "Monologue", std::numeric_limits<float>::infinity());
    WriteNode(w, 102, "Left", "Monologue", -std::numeric_limits<float>::infinity());
    WriteNode(w, 103, "Left", "Monologue", 2.5f);
    TableFileReport report = Read<ChatData>(w.Bytes());
    EXPECT_EQ(report.Count, 4);
    EXPECT_FALSE(report.Stopped);
    for (std::int32_t key : {100, 101, 102}) {
        // NaN is unequal even to itself, so this also fails if a NaN stays in the record.
        EXPECT_EQ(Table::ChatData[key].Delay, ChatData().Delay) << key;
        EXPECT_EQ(log.Count(LogLevel::Warning, "ChatData : record " + std::to_string(key) + ", Delay is"), 1) << key;
    }
    EXPECT_EQ(Table::ChatData[103].Delay, 2.5f);
    // One warning for each of the three bad delays, and none for record 103.
    EXPECT_EQ(log.Count(LogLevel::Warning, "not a finite number"), 3);
}

TEST_F(ReadTableFileTest, AMappedFileThatEndsInsideARecordAtAPageEndIsNotReadPast) {
    // The mapping ends with the file's last page, so a read past the end would fault.
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    BinaryWriter w;
    std::int32_t key = 1;
    while (w.Bytes().size() < page) WriteRecord(w, MakeRoute(key++, {7, 8, 9}));
    struct Case {
        const char* Name;
        std::size_t CutBytes;  // taken off the page
    };
    testing_support::TempFolder folder;
    // Records of 20 bytes: the page holds 204 of them and 16 bytes of the next one.
    for (const Case& c : {Case{"inside the list", 0}, Case{"inside the count", 10}, Case{"inside the key", 14}}) {
        SCOPED_TRACE(c.Name);
        // The cases share the keys from 1 upwards, so records of the previous case would make
        // these count as repeats.
        Table::ClearAll();
        // With a page of 4096 bytes, 204 records fill 4080. The cuts then leave 16, 6 or 2 bytes
        // of the next record: key, count and two checkpoints, or the key and half the count, or
        // half the key.
        std::vector<std::uint8_t> bytes(w.Bytes().begin(), w.Bytes().begin() + static_cast<std::ptrdiff_t>(page - c.CutBytes));
        const auto path = folder / std::to_string(c.CutBytes);
        testing_support::WriteBytes(path, bytes);
        engine::FileBytes file;
        std::string error;
        ASSERT_TRUE(engine::FileBytes::Open(path.string(), file, error)) << error;
        // The test depends on this: if the bytes were copied to the heap instead, a read past the
        // end need not fault.
        ASSERT_TRUE(file.IsMapped());
        MemoryStream stream(file.Data(), file.Size());
        BinaryReader reader(stream);
        TableFileReport report = ReadTableFile<Route>(reader, stream);
        EXPECT_TRUE(report.Stopped);
        EXPECT_EQ(report.Count, 204);
        EXPECT_EQ(Table::Route.Count(), 204u);
        // The incomplete tail counts as consumed, so the position is at the end and not at the
        // start of the broken record.
        EXPECT_EQ(stream.Position, stream.Length);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Route : reading stopped"));
    }
}

// Text table files whose key index cannot be sized exactly from their first records.
struct IndexSizingCase {
    const char* Name;
    // Rows of the file in order; a key may come twice.
    std::vector<std::pair<std::int32_t, std::string>> Rows;
    // Rows of an earlier file read into the same table first.
    std::vector<std::pair<std::int32_t, std::string>> Before;
};

// Makes rows with consecutive keys. Each text begins with its own key, so a record found under the
// wrong key shows up when the texts are compared.
std::vector<std::pair<std::int32_t, std::string>> Rows(std::int32_t first, int count, std::size_t textBytes) {
    std::vector<std::pair<std::int32_t, std::string>> rows;
    for (int i = 0; i < count; ++i) {
        const std::int32_t key = first + i;
        std::string text = std::to_string(key);
        // Taking the larger size keeps resize from cutting digits off: key 1000 with textBytes 1
        // stays "1000", while 10000100 with 20 gets twelve dots.
        text.resize(std::max(textBytes, text.size()), '.');
        rows.emplace_back(key, std::move(text));
    }
    return rows;
}

std::vector<IndexSizingCase> IndexSizingCases() {
    std::vector<IndexSizingCase> cases;
    cases.push_back({"even rows", Rows(10000100, 3000, 20), {}});
    // Long first records make the estimate far too small: the index grows again.
    auto longFirst = Rows(1, 64, 3000);
    // Judged by 64 rows of about 3000 bytes, the roughly 190000 bytes of these rows look like some
    // 63 records, yet they hold 20000.
    auto shortAfter = Rows(1000, 20000, 1);
    longFirst.insert(longFirst.end(), shortAfter.begin(), shortAfter.end());
    cases.push_back({"long rows first, many short ones after", longFirst, {}});
    // Every key twice after the rows the estimate is made from.
    auto twice = Rows(500, 100, 8);
    // Keys 500 to 599 come three times in all and the other 1900 twice, which makes 4100 rows for
    // 2000 records. The text "again" would reveal a later row that replaced the first.
    for (const auto& row : Rows(500, 2000, 8)) {
        twice.push_back(row);
        twice.emplace_back(row.first, "again");
    }
    cases.push_back({"keys given twice", twice, {}});
    // The key ranges 1 to 5000 and 20000 to 22999 do not meet, so the table must end with 8000
    // records and still find those of the first file.
    cases.push_back({"a second file into a filled table", Rows(20000, 3000, 12), Rows(1, 5000, 12)});
    return cases;
}

class IndexSizingTest : public ::testing::TestWithParam<IndexSizingCase> {
protected:
    void SetUp() override { Table::ClearAll(); }
    void TearDown() override { Table::ClearAll(); }

    // Does not clear the table first, so successive calls add to it; the test needs this to read
    // Before and then Rows.
    static TableFileReport ReadRows(const std::vector<std::pair<std::int32_t, std::string>>& rows) {
        BinaryWriter w;
        for (const auto& [key, text] : rows) {
            w.WriteInt32(key);
            w.WriteString(text);
        }
        MemoryStream stream(w.Bytes());
        BinaryReader reader(stream);
        return ReadTableFile<Multilingual_Eng>(reader, stream);
    }
};

TEST_P(IndexSizingTest, EveryRecordIsFoundWithTheTextOfTheFirstRowOfItsKey) {
    const IndexSizingCase& c = GetParam();
    engine::Debug::Capture log;
    ReadRows(c.Before);
    const TableFileReport report = ReadRows(c.Rows);
    // Covers the rows of the second read alone, repeats included.
    EXPECT_EQ(report.Count, static_cast<int>(c.Rows.size()));
    EXPECT_FALSE(report.Stopped);

    std::map<std::int32_t, std::string> expected;
    std::vector<std::int32_t> order;
    for (const auto* rows : {&c.Before, &c.Rows}) {
        for (const auto& [key, text] : *rows) {
            // emplace succeeds only for a key not seen yet, so expected keeps the first text of
            // each key and order its first appearance, with the earlier file going first.
            if (expected.emplace(key, text).second) order.push_back(key);
        }
    }
    ASSERT_EQ(Table::Multilingual_Eng.Count(), expected.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        ASSERT_EQ(Table::Multilingual_Eng.At(i).Num, order[i]);
        const Multilingual_Eng* record = Table::Multilingual_Eng.Find(order[i]);
        ASSERT_NE(record, nullptr) << order[i];
        ASSERT_EQ(record->Content, expected[order[i]]) << order[i];
    }
    // No case has a negative key, so this search must come to an end without a match.
    EXPECT_EQ(Table::Multilingual_Eng.Find(-5), nullptr);
    // At most half full, and not far larger than the rows of the files ask for.
    const std::size_t slots = Table::Multilingual_Eng.IndexSize();
    // The lower bound counts distinct keys and the upper one all rows, repeats included. For the
    // keys given twice that allows 4000 to 32800 slots.
    EXPECT_GE(slots, 2 * expected.size());
    EXPECT_LE(slots, 8 * (c.Before.size() + c.Rows.size()));
}

INSTANTIATE_TEST_SUITE_P(Files, IndexSizingTest, ::testing::ValuesIn(IndexSizingCases()),
                         [](const ::testing::TestParamInfo<IndexSizingCase>& param) {
                             // GoogleTest accepts only letters, digits and underscores in a test
                             // name, so "even rows" becomes "evenrows". What is left must still
                             // differ between the cases.
                             std::string name;
                             for (char ch : std::string(param.param.Name)) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // can have, hence the cast.
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             }
                             return name;
                         });

TEST(EstimateRemainingRecordsTest, JudgesFromTheRecordsReadAndNeverPassesWhatTheRestCanHold) {
    struct Case {
        const char* Name;
        std::size_t Read, BytesRead, BytesLeft, Minimum, Expected;
    };
    for (const Case& c : {
             // With no records to judge by, 1000 bytes over the minimum of 5 give 200. Next, 6400
             // / 64 is 100 bytes a record, so 100000 bytes suggest 1000 records, and the margin
             // makes that 1141. In the third case the average of 5 would lead to 200 * 9 / 8 + 16
             // = 241, but 1000 bytes cannot hold more than 200.
             Case{"nothing read yet: what the rest can hold", 0, 0, 1000, 5, 200},
             Case{"even records: an eighth more", 64, 6400, 100000, 5, 1000 * 9 / 8 + 16},
             Case{"short records read: capped at the smallest record", 64, 320, 1000, 5, 200},
             Case{"nothing left", 64, 6400, 0, 5, 0},
         }) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(EstimateRemainingRecords(c.Read, c.BytesRead, c.BytesLeft, c.Minimum), c.Expected);
    }
}

// Even an empty text takes a byte for its length, so a record can't be shorter than this sum.
TEST(MinimumRecordBytesTest, CountsOneByteATextAndFourANumber) {
    // Num and Content; fifteen numbers (the delay among them) and seven texts, two of
    // them enumerations.
    EXPECT_EQ(MinimumRecordBytes<Multilingual_Eng>(), 5u);
    // The numbers are Num, Name, four following indices, Delay, and a Parameter and Command in
    // each of four triples. The texts are position, type, thumbnail and four values, so the sum is
    // 67 bytes.
    EXPECT_EQ(MinimumRecordBytes<ChatData>(), 15u * 4 + 7);
}

}  // namespace
}  // namespace quorvel
