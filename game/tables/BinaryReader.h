#pragma once
// Reads the fields of table files from a memory stream: 32-bit little-endian integers
// and floats, length-prefixed UTF-8 texts and counted integer lists. Reading never
// throws; the first failure sticks, every later read returns a default, and the
// record being read reports it. The reads of numbers and short texts are inlined
// (every field of every record goes through them).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The bytes of one table file and the read position in them.
struct MemoryStream {
    const std::uint8_t* Data = nullptr;
    std::size_t Length = 0;
    std::size_t Position = 0;

    MemoryStream() = default;
    MemoryStream(const std::uint8_t* data, std::size_t length) : Data(data), Length(length) {}
    explicit MemoryStream(const std::vector<std::uint8_t>& bytes) : Data(bytes.data()), Length(bytes.size()) {}
    std::size_t Remaining() const { return Length - Position; }
};

// Why reading stopped. Every kind but BadEnumerator ends the file: its stream can no
// longer be trusted. A bad enumerator consumed its whole text, so the stream is still
// aligned and only the record is dropped.
enum class ReadError {
    None,
    EndOfData,      // the file ends inside a record
    BadLength,      // a text length prefix that is malformed or longer than the file
    BadCount,       // a list count that is negative or longer than the file
    BadEnumerator,  // an enumeration text that names no enumerator
};

class BinaryReader {
public:
    explicit BinaryReader(MemoryStream& stream) : stream_(stream) {}

    [[gnu::always_inline]] std::int32_t ReadInt32() {
        if (!stopped_ && stream_.Remaining() >= 4) [[likely]] {
            const std::uint8_t* b = stream_.Data + stream_.Position;
            stream_.Position += 4;
            return static_cast<std::int32_t>(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 |
                                             std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24);
        }
        return ReadInt32Slow();
    }
    [[gnu::always_inline]] float ReadSingle() { return std::bit_cast<float>(static_cast<std::uint32_t>(ReadInt32())); }
    std::string ReadString();
    // Reads the text into an existing string, reusing its storage.
    void ReadString(std::string& out) {
        std::string_view text = ReadStringView();
        out.assign(text.data(), text.size());
    }
    // Reads a text and gives a view of its bytes in the stream, valid while they are.
    [[gnu::always_inline]] std::string_view ReadStringView() {
        // Most texts are shorter than 128 bytes: a one-byte prefix.
        std::size_t p = stream_.Position;
        if (!stopped_ && p < stream_.Length && stream_.Data[p] < 0x80 && stream_.Data[p] < stream_.Length - p) [[likely]] {
            std::size_t length = stream_.Data[p];
            stream_.Position = p + 1 + length;
            return {reinterpret_cast<const char*>(stream_.Data + p + 1), length};
        }
        return ReadStringViewSlow();
    }
    std::vector<std::int32_t> ReadInt32List();

    MemoryStream& BaseStream() const { return stream_; }

    // True once a failure that ends the file happened.
    bool Failed() const { return stopped_; }
    ReadError Error() const { return error_; }
    const std::string& ErrorText() const { return errorText_; }
    // Records a failure; the first one that ends the file wins.
    void Fail(ReadError error, std::string text);
    // Forgets a bad-enumerator failure once its record was dropped.
    void ClearRecordError();

private:
    std::int32_t ReadInt32Slow();
    std::string_view ReadStringViewSlow();
    bool Take(std::size_t count, const std::uint8_t*& bytes);
    bool ReadLength(std::uint32_t& length);

    MemoryStream& stream_;
    ReadError error_ = ReadError::None;
    // Whether error_ is a failure that ends the file.
    bool stopped_ = false;
    std::string errorText_;
};

}  // namespace quorvel
