#include "game/tables/ChatTriples.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/tables/ReadTableFile.h"
#include "game/tables/Table.h"
#include "tools/tables/BinaryWriter.h"

namespace quorvel {
namespace {

using tabletools::BinaryWriter;
using tabletools::WriteRecord;

struct Spec {
    std::int32_t Parameter = 0;
    std::int32_t Command = 0;
    const char* Value = "";
};
using Specs = std::array<Spec, 4>;

// A node's fields as a file stores them, written one by one: every triple is there,
// used or not, as files were written before the triples left the record.
std::vector<std::uint8_t> NodeBytes(std::int32_t num, std::string_view type, const Specs& triples) {
    BinaryWriter w;
    w.WriteInt32(num);
    w.WriteString("Left");
    w.WriteString(type);
    w.WriteString("mirel");
    w.WriteInt32(8001);
    for (std::int32_t next : {num + 1, num + 1, 0, 0}) w.WriteInt32(next);
    w.WriteSingle(1.5f);
    for (const Spec& t : triples) {
        w.WriteInt32(t.Parameter);
        w.WriteInt32(t.Command);
        w.WriteString(t.Value);
    }
    return w.TakeBytes();
}

ChatData NodeOf(std::int32_t num, const Specs& triples) {
    ChatData node;
    node.Num = num;
    node.NodeType = ChatData::NodeTypeType::NormalDialogue;
    node.Thumbnail = "mirel";
    node.Name = 8001;
    node.Sel01_NextIndex_Suc = node.Sel01_NextIndex_Fail = num + 1;
    node.Delay = 1.5f;
    for (int n = 1; n <= 4; ++n) {
        const Spec& t = triples[static_cast<std::size_t>(n - 1)];
        node.SetTriple(n, {t.Parameter, t.Command, t.Value});
    }
    return node;
}

void ExpectTriples(const ChatData& node, const Specs& triples) {
    for (int n = 1; n <= 4; ++n) {
        const Spec& want = triples[static_cast<std::size_t>(n - 1)];
        const ChatTriple& got = node.Triple(n);
        EXPECT_EQ(got.Parameter, want.Parameter) << "triple " << n;
        EXPECT_EQ(got.Command, want.Command) << "triple " << n;
        EXPECT_EQ(got.Value, want.Value) << "triple " << n;
    }
}

TableFileReport ReadNodes(const std::vector<std::uint8_t>& bytes) {
    MemoryStream stream(bytes);
    BinaryReader reader(stream);
    return ReadTableFile<ChatData>(reader, stream);
}

class ChatTriplesTest : public ::testing::Test {
protected:
    void SetUp() override { Table::ClearAll(); }
    void TearDown() override { Table::ClearAll(); }
};

// Wherever a node's triples are used, it writes the bytes a file always held for it, and
// reads back the same triples, read in place (texts in the table's arena) or on its own.
TEST_F(ChatTriplesTest, ANodeWritesAndReadsItsFourTriplesAsFilesHoldThem) {
    struct Case {
        const char* Name;
        Specs Triples;
        int Used;  // triples the node keeps out of line: up to its last used one
    };
    const Case cases[] = {
        {"none", {}, 0},
        {"the first", {{{1, 2, "50"}, {}, {}, {}}}, 1},
        {"only the last", {{{}, {}, {}, {5, 7, "3001"}}}, 4},
        {"a value alone", {{{}, {0, 0, "note"}, {}, {}}}, 2},
        {"all four", {{{1, 2, "50"}, {2, 7, "-2"}, {14, 12, "600"}, {5, 7, "line \"one\"\nline two"}}}, 4},
        {"a long value", {{{8, 12, "a value longer than the arena shares, thirty-three bytes and more"}, {}, {}, {}}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Table::ClearAll();
        ChatData node = NodeOf(100, c.Triples);
        EXPECT_EQ(node.Triples.Used(), c.Used);
        BinaryWriter w;
        WriteRecord(w, node);
        EXPECT_EQ(w.Bytes(), NodeBytes(100, "NormalDialogue", c.Triples));
        ExpectTriples(node, c.Triples);  // writing left them as they were

        ASSERT_EQ(ReadNodes(w.Bytes()).Count, 1);
        const ChatData& read = Table::ChatData[100];
        EXPECT_EQ(read.Triples.Used(), c.Used);
        ExpectTriples(read, c.Triples);

        ChatData alone;
        MemoryStream stream(w.Bytes());
        BinaryReader reader(stream);
        ASSERT_TRUE(alone.Read(&reader));
        ExpectTriples(alone, c.Triples);
    }
}

// A node read in place holds views of its table's text bytes: copies and moves of it
// own theirs and outlive the table's clearing (a use after the free shows under ASan).
TEST_F(ChatTriplesTest, ACopiedOrMovedNodeKeepsItsTriplesAfterItsTableIsCleared) {
    const Specs triples{{{1, 2, "50"}, {2, 7, "-2"}, {}, {}}};
    ASSERT_EQ(ReadNodes(NodeBytes(100, "NormalDialogue", triples)).Count, 1);
    ChatData copy = Table::ChatData[100];
    ChatData assigned;
    assigned = Table::ChatData[100];
    ChatData moved = std::move(assigned);
    EXPECT_EQ(assigned.Triples.Used(), 0);
    Table::ChatData.Clear();
    ExpectTriples(copy, triples);
    ExpectTriples(moved, triples);
    copy = moved;  // a copy over triples already held
    ExpectTriples(copy, triples);
    copy.SetTriple(1, {});
    copy.SetTriple(2, {});
    EXPECT_EQ(copy.Triples.Used(), 0);
    ExpectTriples(moved, triples);
}

// The loader reads every record into the same place until one is kept: a record dropped
// (an enumeration naming nothing) or refused (its key taken) leaves nothing of its
// triples to the next one read there.
TEST_F(ChatTriplesTest, ARecordReadAgainInItsPlaceKeepsNoTriplesOfTheOneBefore) {
    const Specs first{{{1, 2, "50"}, {}, {}, {}}};
    const Specs full{{{3, 4, "dropped"}, {5, 6, "dropped too"}, {7, 8, "x"}, {9, 10, "y"}}};
    std::vector<std::uint8_t> bytes = NodeBytes(100, "NormalDialogue", first);
    for (const auto& more : {NodeBytes(101, "NoSuchType", full), NodeBytes(100, "NormalDialogue", full),
                             NodeBytes(102, "NormalDialogue", {})}) {
        bytes.insert(bytes.end(), more.begin(), more.end());
    }
    const TableFileReport report = ReadNodes(bytes);
    EXPECT_EQ(report.Dropped, 1);
    ASSERT_EQ(Table::ChatData.Count(), 2u);
    ExpectTriples(Table::ChatData[100], first);
    ExpectTriples(Table::ChatData[102], {});
    EXPECT_EQ(Table::ChatData[102].Triples.Used(), 0);
}

}  // namespace
}  // namespace quorvel
