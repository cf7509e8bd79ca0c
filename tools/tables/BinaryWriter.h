#pragma once
// Writes table files: the exact inverse of the game's BinaryReader. Integers and
// floats are 4 bytes little-endian; a text is its UTF-8 byte count in 7-bit groups
// (least significant first, top bit set on every byte but the last) and then the
// bytes; a list is an int32 count and then that many int32.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/tables/EnumNames.h"
#include "game/tables/RecordText.h"

namespace quorvel::tabletools {

class BinaryWriter {
public:
    // Appends the 4 bytes of the integer, least significant first.
    void WriteInt32(std::int32_t value);
    // Appends the 4 bytes of the float's IEEE 754 form, least significant first.
    void WriteSingle(float value);
    // Appends the length prefix and the bytes of the text, unchanged. Texts of 4 GiB
    // or more cannot be written; no table comes near that.
    void WriteString(std::string_view text);
    // Appends the count and then each integer.
    void WriteInt32List(std::span<const std::int32_t> values);
    // Appends bytes unchanged, for fixtures that need malformed data.
    void WriteRaw(std::span<const std::uint8_t> bytes);

    // Everything written so far.
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    // Hands the bytes over, leaving the writer empty.
    std::vector<std::uint8_t> TakeBytes() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Writes a record's fields in their declared order: pass it to the record's Fields.
class FieldWriter {
public:
    explicit FieldWriter(BinaryWriter& writer) : writer_(writer) {}

    void operator()(std::string_view, std::int32_t& value) { writer_.WriteInt32(value); }
    template <class E>
    void operator()(std::string_view, std::int32_t& value, NamedBy<E>) { writer_.WriteInt32(value); }
    void operator()(std::string_view, float& value) { writer_.WriteSingle(value); }
    void operator()(std::string_view, std::string& value) { writer_.WriteString(value); }
    void operator()(std::string_view, RecordText& value) { writer_.WriteString(value); }
    void operator()(std::string_view, std::vector<std::int32_t>& value) { writer_.WriteInt32List(value); }
    // An enumeration is stored as its enumerator's name.
    template <class E>
        requires std::is_enum_v<E>
    void operator()(std::string_view, E& value) { writer_.WriteString(EnumName(value)); }

private:
    BinaryWriter& writer_;
};

// Appends one record exactly as the game's reader expects it.
template <class T>
void WriteRecord(BinaryWriter& writer, T&& record) {
    FieldWriter fields(writer);
    record.Fields(fields);
}

}  // namespace quorvel::tabletools
