/*
 * Checks how BinaryReader decodes integers, floats, texts and integer lists from bytes written out
 * by hand, and how it reports malformed input. Each test puts a MemoryStream over a byte vector
 * and a reader over that stream, then compares the values, the error state and sometimes the
 * number of bytes left. Two tables of cases drive the parameterised tests, one for text length
 * prefixes and one for broken data. A failed read gives a default value, and the reader then stays
 * failed.
 */
#include "game/tables/BinaryReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes WithTail(Bytes head, std::size_t count, std::uint8_t filler) {
    head.insert(head.end(), count, filler);
    return head;
}

TEST(BinaryReaderTest, ReadsTheDocumentedExamples) {
    Bytes integer{0x01, 0x00, 0x00, 0x00};
    MemoryStream s1(integer);
    BinaryReader r1(s1);
    EXPECT_EQ(r1.ReadInt32(), 1);

    // Numbers are stored lowest byte first: these four bytes are 0x3FC00000, the single-precision
    // form of 1.5.
    Bytes single{0x00, 0x00, 0xC0, 0x3F};
    MemoryStream s2(single);
    BinaryReader r2(s2);
    EXPECT_EQ(r2.ReadSingle(), 1.5f);

    // Four bytes of integer, one length byte and three letters make eight, so nothing may remain
    // after both reads.
    Bytes record{0x01, 0x00, 0x00, 0x00, 0x03, 0x61, 0x62, 0x63};
    MemoryStream s3(record);
    BinaryReader r3(s3);
    EXPECT_EQ(r3.ReadInt32(), 1);
    EXPECT_EQ(r3.ReadString(), "abc");
    EXPECT_EQ(s3.Remaining(), 0u);
    EXPECT_FALSE(r3.Failed());

    Bytes negative{0xFE, 0xFF, 0xFF, 0xFF};
    MemoryStream s4(negative);
    BinaryReader r4(s4);
    EXPECT_EQ(r4.ReadInt32(), -2);
}

// Prefix is the hand-encoded form of Length; the two must agree, as the test builds its text from
// Length alone.
struct LengthCase {
    const char* Name;
    Bytes Prefix;
    std::size_t Length;
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the raw bytes.
void PrintTo(const LengthCase& c, std::ostream* out) { *out << c.Name; }

class TextLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(TextLengthTest, ReadsSevenBitGroupsLeastSignificantFirst) {
    const LengthCase& c = GetParam();
    Bytes bytes = WithTail(c.Prefix, c.Length, 'x');
    bytes.push_back(0x2A);  // a byte after the text stays unread
    MemoryStream stream(bytes);
    BinaryReader reader(stream);
    EXPECT_EQ(reader.ReadString(), std::string(c.Length, 'x'));
    EXPECT_FALSE(reader.Failed());
    EXPECT_EQ(stream.Remaining(), 1u);
}

// Each prefix byte carries seven bits, and its top bit says another follows. 0xC8 0x01 is 72 + 1 *
// 128 = 200, and 127 is the most one byte can hold.
INSTANTIATE_TEST_SUITE_P(Prefixes, TextLengthTest,
                         ::testing::Values(LengthCase{"Empty", {0x00}, 0}, LengthCase{"ThreeBytes", {0x03}, 3},
                                           LengthCase{"OneByteMaximum", {0x7F}, 127},
                                           LengthCase{"TwoBytes128", {0x80, 0x01}, 128},
                                           LengthCase{"TwoBytes200", {0xC8, 0x01}, 200}),
                         [](const auto& test) { return std::string(test.param.Name); });

enum class Read { Int, Text, List };

struct MalformedCase {
    const char* Name;
    Bytes Data;
    Read What;
    ReadError Expected;
};

void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.Name; }

class MalformedInputTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedInputTest, FailsWithItsKindAndStaysFailed) {
    const MalformedCase& c = GetParam();
    Bytes bytes = c.Data;
    MemoryStream stream(bytes);
    BinaryReader reader(stream);
    // Whichever read fails, it returns the empty value of its type and not the part it managed to
    // decode.
    switch (c.What) {
        case Read::Int: EXPECT_EQ(reader.ReadInt32(), 0); break;
        case Read::Text: EXPECT_EQ(reader.ReadString(), ""); break;
        case Read::List: EXPECT_TRUE(reader.ReadInt32List().empty()); break;
    }
    EXPECT_EQ(reader.Error(), c.Expected);
    EXPECT_TRUE(reader.Failed());
    EXPECT_FALSE(reader.ErrorText().empty());
    // The first failure sticks: later reads give defaults, whatever bytes remain.
    stream.Position = 0;
    // In the ListCountLargerThanTheRest case the first four bytes would now read as 2, so the 0
    // comes from the kept failure and not from a lack of data.
    EXPECT_EQ(reader.ReadInt32(), 0);
    EXPECT_EQ(reader.Error(), c.Expected);
}

// A prefix or count that is cut off is EndOfData; one that is complete but can't be right is
// BadLength or BadCount. Four prefix bytes give 28 bits, so a fifth may add only four more, which
// 0x1F exceeds. A list count of 2 needs eight bytes where four remain.
INSTANTIATE_TEST_SUITE_P(
    Inputs, MalformedInputTest,
    ::testing::Values(
        MalformedCase{"TruncatedInt", {0x01, 0x02, 0x03}, Read::Int, ReadError::EndOfData},
        MalformedCase{"TruncatedTextPrefix", {0x80}, Read::Text, ReadError::EndOfData},
        MalformedCase{"TextLongerThanTheRest", {0x05, 0x61, 0x62}, Read::Text, ReadError::BadLength},
        MalformedCase{"TwoBytePrefixLongerThanTheRest", WithTail({0xC8, 0x01}, 199, 'x'), Read::Text,
                      ReadError::BadLength},
        MalformedCase{"SixBytePrefix", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, Read::Text, ReadError::BadLength},
        MalformedCase{"FifthByteAbove0x0F", {0xFF, 0xFF, 0xFF, 0xFF, 0x1F}, Read::Text, ReadError::BadLength},
        MalformedCase{"NegativeListCount", {0xFF, 0xFF, 0xFF, 0xFF}, Read::List, ReadError::BadCount},
        MalformedCase{"ListCountLargerThanTheRest", {0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}, Read::List,
                      ReadError::BadCount},
        MalformedCase{"TruncatedListCount", {0x02, 0x00}, Read::List, ReadError::EndOfData}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(BinaryReaderTest, ReadsAListOfItsCount) {
    // The last four bytes are -1, which is valid as an element although the same bytes are refused
    // as a count.
    Bytes bytes{0x02, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
    MemoryStream stream(bytes);
    BinaryReader reader(stream);
    EXPECT_EQ(reader.ReadInt32List(), (std::vector<std::int32_t>{5, -1}));
    EXPECT_FALSE(reader.Failed());
}

}  // namespace
}  // namespace quorvel
