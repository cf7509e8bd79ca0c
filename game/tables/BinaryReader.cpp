/*
 * Holds the slower paths of the reader: numbers and texts the inlined reads could not serve,
 * integer lists, and the error state. Bytes are claimed through Take, which checks the remaining
 * length before it moves the position. A failure that ends the file sets stopped_, after which
 * reads return defaults, so a record can read all its fields and check for errors once at the end.
 */
#include "game/tables/BinaryReader.h"

#include <bit>
#include <cstring>

#include "engine/core/Debug.h"

namespace quorvel {

// A bad enumerator leaves stopped_ false, so a later failure in the same record can still replace
// it. Once a failure has ended the file, its kind and text stay.
void BinaryReader::Fail(ReadError error, std::string text) {
    if (Failed()) return;
    error_ = error;
    errorText_ = std::move(text);
    stopped_ = error != ReadError::None && error != ReadError::BadEnumerator;
}

void BinaryReader::ClearRecordError() {
    // Failures that end the file are left in place, since the stream behind them is no longer
    // aligned.
    if (error_ == ReadError::BadEnumerator) {
        error_ = ReadError::None;
        errorText_.clear();
    }
}

bool BinaryReader::Take(std::size_t count, const std::uint8_t*& bytes) {
    if (Failed()) return false;
    if (stream_.Remaining() < count) {
        Fail(ReadError::EndOfData, engine::Str("the file ends inside a record at byte ", stream_.Position));
        // Moving to the end makes BReader::Read report no byte left, so a loop over records stops.
        stream_.Position = stream_.Length;
        return false;
    }
    bytes = stream_.Data + stream_.Position;
    stream_.Position += count;
    return true;
}

// The inlined read comes here when reading has stopped or fewer than four bytes remain; Take then
// records the failure if none is set.
std::int32_t BinaryReader::ReadInt32Slow() {
    const std::uint8_t* b = nullptr;
    if (!Take(4, b)) return 0;
    std::uint32_t value = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                          std::uint32_t(b[3]) << 24;
    return static_cast<std::int32_t>(value);
}

bool BinaryReader::ReadLength(std::uint32_t& length) {
    // Seven bits a byte, least significant group first; at most five bytes, and the
    // fifth may carry only the top four bits of a 32-bit number.
    std::size_t start = stream_.Position;
    length = 0;
    for (int i = 0; i < 5; ++i) {
        const std::uint8_t* b = nullptr;
        if (!Take(1, b)) return false;
        if (i == 4 && *b > 0x0F) {
            Fail(ReadError::BadLength, engine::Str("malformed text length at byte ", start));
            return false;
        }
        // The bytes AC 02 give 44 from the first and 2 << 7 = 256 from the second, so a length of
        // 300.
        length |= std::uint32_t(*b & 0x7F) << (7 * i);
        if ((*b & 0x80) == 0) return true;
    }
    Fail(ReadError::BadLength, engine::Str("malformed text length at byte ", start));
    return false;
}

std::string_view BinaryReader::ReadStringViewSlow() {
    std::size_t start = stream_.Position;
    std::uint32_t length = 0;
    if (!ReadLength(length)) return {};
    // Checked here rather than left to Take, so that the error can name the claimed length.
    if (length > stream_.Remaining()) {
        Fail(ReadError::BadLength,
             engine::Str("a text at byte ", start, " claims ", length, " bytes but ", stream_.Remaining(), " remain"));
        stream_.Position = stream_.Length;
        return {};
    }
    const std::uint8_t* b = nullptr;
    Take(length, b);
    // The view points into the stream's bytes; nothing is copied.
    return {reinterpret_cast<const char*>(b), length};
}

std::string BinaryReader::ReadString() {
    std::string text;
    ReadString(text);
    return text;
}

std::vector<std::int32_t> BinaryReader::ReadInt32List() {
    std::vector<std::int32_t> list;
    std::size_t start = stream_.Position;
    std::int32_t count = ReadInt32();
    // A failed count reads as 0, which would otherwise pass for an empty list.
    if (Failed()) return list;
    // Dividing the remaining bytes avoids overflow in count * 4. With 10 bytes left at most 2
    // integers fit, so a count of 3 is refused before any memory is allocated for it.
    if (count < 0 || static_cast<std::size_t>(count) > stream_.Remaining() / 4) {
        Fail(ReadError::BadCount, engine::Str("a list at byte ", start, " has an impossible count ", count));
        stream_.Position = stream_.Length;
        return list;
    }
    list.resize(static_cast<std::size_t>(count));
    const std::uint8_t* b = nullptr;
    // Cannot fail after the check above; it moves the position past the whole list at once.
    Take(list.size() * 4, b);
    for (std::size_t i = 0; i < list.size(); ++i, b += 4) {
        std::uint32_t value = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                              std::uint32_t(b[3]) << 24;
        list[i] = static_cast<std::int32_t>(value);
    }
    return list;
}

}  // namespace quorvel
