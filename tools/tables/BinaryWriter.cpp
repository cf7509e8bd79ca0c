/*
 * Appends to one growing byte vector; floats and list entries pass through WriteInt32, which alone
 * fixes their byte order.
 */
#include "tools/tables/BinaryWriter.h"

#include <bit>

namespace quorvel::tabletools {

void BinaryWriter::WriteInt32(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    // Shifting the value picks its bytes, so the host's byte order has no effect.
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void BinaryWriter::WriteSingle(float value) { WriteInt32(std::bit_cast<std::int32_t>(value)); }

void BinaryWriter::WriteString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // A length of 300 gives 0xAC, then 0x02; one below 128 takes a single byte.
    while (length >= 0x80) {
        bytes_.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void BinaryWriter::WriteInt32List(std::span<const std::int32_t> values) {
    WriteInt32(static_cast<std::int32_t>(values.size()));
    for (std::int32_t value : values) WriteInt32(value);
}

void BinaryWriter::WriteRaw(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

}  // namespace quorvel::tabletools
