#include "engine/storage/SaveStream.h"

#include <bit>

namespace engine {

void SaveWriter::UInt16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void SaveWriter::UInt32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void SaveWriter::Float(float value) { UInt32(std::bit_cast<std::uint32_t>(value)); }

void SaveWriter::Text(std::string_view text) {
    UInt32(static_cast<std::uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void SaveWriter::Int32List(const std::vector<std::int32_t>& values) {
    UInt32(static_cast<std::uint32_t>(values.size()));
    for (std::int32_t v : values) Int32(v);
}

void SaveWriter::PatchUInt32(std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes_.at(offset + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
}

bool SaveReader::Need(std::size_t count) {
    if (failed_ || bytes_.size() - position_ < count) {
        failed_ = true;
        return false;
    }
    return true;
}

std::uint8_t SaveReader::UInt8() {
    if (!Need(1)) return 0;
    return bytes_[position_++];
}

std::uint16_t SaveReader::UInt16() {
    if (!Need(2)) return 0;
    auto value = static_cast<std::uint16_t>(bytes_[position_] | (bytes_[position_ + 1] << 8));
    position_ += 2;
    return value;
}

std::uint32_t SaveReader::UInt32() {
    if (!Need(4)) return 0;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes_[position_ + static_cast<std::size_t>(i)]) << (8 * i);
    position_ += 4;
    return value;
}

float SaveReader::Float() { return std::bit_cast<float>(UInt32()); }

bool SaveReader::Bool() {
    std::uint8_t b = UInt8();
    if (b > 1) Fail();
    return b == 1;
}

std::string SaveReader::Text() {
    std::uint32_t length = Count(1);
    auto bytes = Bytes(length);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::int32_t> SaveReader::Int32List() {
    std::uint32_t count = Count(4);
    std::vector<std::int32_t> values;
    values.reserve(count);
    for (std::uint32_t i = 0; i < count && !failed_; ++i) values.push_back(Int32());
    if (failed_) values.clear();
    return values;
}

std::span<const std::uint8_t> SaveReader::Bytes(std::size_t count) {
    if (!Need(count)) return {};
    auto bytes = bytes_.subspan(position_, count);
    position_ += count;
    return bytes;
}

std::uint32_t SaveReader::Count(std::size_t minimumElementSize) {
    std::uint32_t count = UInt32();
    if (failed_) return 0;
    if (minimumElementSize > 0 && count > Remaining() / minimumElementSize) {
        Fail();
        return 0;
    }
    return count;
}

}  // namespace engine
