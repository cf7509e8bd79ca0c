/*
 * Pins the exact bytes BinaryWriter produces for integers, floats, texts and integer lists. Each
 * case fills a new writer and compares its buffer with bytes spelled out by hand, so the check
 * does not depend on a reader. For long texts the total size and the leading length bytes are
 * compared instead of the content.
 */
#include "tools/tables/BinaryWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel::tabletools {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The count must not exceed the bytes written, since the end iterator is not checked.
Bytes Head(const BinaryWriter& writer, std::size_t count) {
    return Bytes(writer.Bytes().begin(), writer.Bytes().begin() + static_cast<std::ptrdiff_t>(count));
}

TEST(BinaryWriterTest, WritesTheDocumentedExamples) {
    BinaryWriter integer;
    integer.WriteInt32(1);
    EXPECT_EQ(integer.Bytes(), (Bytes{0x01, 0x00, 0x00, 0x00}));

    BinaryWriter single;
    single.WriteSingle(1.5f);
    EXPECT_EQ(single.Bytes(), (Bytes{0x00, 0x00, 0xC0, 0x3F}));

    BinaryWriter record;
    record.WriteInt32(1);
    record.WriteString("abc");
    EXPECT_EQ(record.Bytes(), (Bytes{0x01, 0x00, 0x00, 0x00, 0x03, 0x61, 0x62, 0x63}));

    BinaryWriter list;
    list.WriteInt32List(std::vector<std::int32_t>{-1});
    EXPECT_EQ(list.Bytes(), (Bytes{0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(BinaryWriterTest, PrefixesTextsWithSevenBitGroups) {
    // 127 is the last length that fits one byte and 16384 the first that needs three. 200 splits
    // into 0x48 with the continuation bit, C8, and then 01.
    const std::pair<std::size_t, Bytes> cases[] = {
        {0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {200, {0xC8, 0x01}}, {16384, {0x80, 0x80, 0x01}},
    };
    for (const auto& [length, prefix] : cases) {
        BinaryWriter writer;
        writer.WriteString(std::string(length, 'x'));
        EXPECT_EQ(writer.Bytes().size(), prefix.size() + length) << length;
        EXPECT_EQ(Head(writer, prefix.size()), prefix) << length;
    }
}

}  // namespace
}  // namespace quorvel::tabletools
