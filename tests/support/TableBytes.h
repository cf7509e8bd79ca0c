/*
 * Appends table fields to a growing byte vector in little-endian order, and the calls chain
 * because they return the builder. The order of calls is the field order of the record and nothing
 * checks it, so a fixture must follow its table's layout. The finished bytes are borrowed through
 * Bytes or copied by the vector conversion.
 */
#pragma once
// Builds table file bytes field by field, for fixtures.

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace testing_support {

class TableBytes {
public:
    TableBytes& Int(std::int32_t value) {
        auto u = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
        return *this;
    }
    TableBytes& Float(float value) {
        std::uint32_t u = 0;
        // Copies the bit pattern unconverted, so 1.5 becomes 00 00 C0 3F.
        std::memcpy(&u, &value, 4);
        return Int(static_cast<std::int32_t>(u));
    }
    TableBytes& Text(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        // Runs at least once, so an empty text still gets a length byte of 0; 200 gives C8 01.
        do {
            std::uint8_t b = length & 0x7F;
            length >>= 7;
            bytes_.push_back(length ? b | 0x80 : b);
        } while (length);
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    TableBytes& List(const std::vector<std::int32_t>& values) {
        Int(static_cast<std::int32_t>(values.size()));
        for (auto v : values) Int(v);
        return *this;
    }
    // A text record: id and content.
    TableBytes& TextRecord(std::int32_t id, std::string_view content) { return Int(id).Text(content); }

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    operator std::vector<std::uint8_t>() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace testing_support
