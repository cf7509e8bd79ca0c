#pragma once
// The byte encoding of save values and of the records inside them: little-endian
// integers and floats, booleans as one byte 0 or 1, texts and lists as a 32-bit count
// followed by their elements. Record serialisers write and read through these.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SaveWriter {
public:
    SaveWriter() = default;
    // Starts with room for the given number of bytes.
    explicit SaveWriter(std::size_t capacity) { bytes_.reserve(capacity); }

    // Each of these appends one value in the encoding above.
    void UInt8(std::uint8_t value) { bytes_.push_back(value); }
    void UInt16(std::uint16_t value);
    void UInt32(std::uint32_t value);
    void Int32(std::int32_t value) { UInt32(static_cast<std::uint32_t>(value)); }
    void Float(float value);
    void Bool(bool value) { UInt8(value ? 1 : 0); }
    // A 32-bit byte count, then the UTF-8 bytes.
    void Text(std::string_view text);
    // A 32-bit count, then each value.
    void Int32List(const std::vector<std::int32_t>& values);
    // Appends the bytes as they are, without a count.
    void Bytes(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    // Overwrites four bytes written earlier (a length known only afterwards).
    void PatchUInt32(std::size_t offset, std::uint32_t value);
    // The number of bytes written so far.
    std::size_t Size() const { return bytes_.size(); }
    // The bytes written so far.
    const std::vector<std::uint8_t>& Data() const { return bytes_; }
    // Hands the bytes over; the writer is empty afterwards.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Reads what SaveWriter wrote. Reading past the end, a boolean byte other than 0 or 1,
// or a count larger than the bytes left can hold marks the reader failed; every later
// read then gives zero values, so callers test Failed() once at the end.
class SaveReader {
public:
    // Reads the bytes, which must outlive the reader.
    explicit SaveReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Each of these reads one value written by the SaveWriter function of the same name.
    std::uint8_t UInt8();
    std::uint16_t UInt16();
    std::uint32_t UInt32();
    std::int32_t Int32() { return static_cast<std::int32_t>(UInt32()); }
    float Float();
    bool Bool();
    std::string Text();
    std::vector<std::int32_t> Int32List();
    // The next count bytes, or an empty span (and failure) when fewer are left.
    std::span<const std::uint8_t> Bytes(std::size_t count);
    // A 32-bit element count, checked against the bytes left at the smallest element size.
    std::uint32_t Count(std::size_t minimumElementSize);

    // Marks the reader failed (a serialiser that finds a value it cannot accept).
    void Fail() { failed_ = true; }
    // True once any read went wrong.
    bool Failed() const { return failed_; }
    // The bytes not read yet; 0 after a failure.
    std::size_t Remaining() const { return failed_ ? 0 : bytes_.size() - position_; }
    // True when every byte was read (or the reader failed).
    bool AtEnd() const { return Remaining() == 0; }

private:
    bool Need(std::size_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

}  // namespace engine
