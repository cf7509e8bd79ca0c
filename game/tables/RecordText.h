#pragma once
// The text fields of table records: 8 bytes instead of a std::string each. A text
// read from a table file is a view of bytes its dictionary keeps in a TextArena,
// freed with the dictionary's records; every other text owns a heap copy of its
// bytes. Copying or moving a text always gives one that owns its bytes, so a record
// copied or moved out of its dictionary outlives the dictionary's Clear or a reload
// of its table. The bytes are always followed by a zero byte (c_str).
//
// A text is one pointer to a block that holds its length, its bytes and the zero
// byte; the lowest bit of the pointer (blocks start at even addresses) marks a block
// the text owns. The length takes one byte below 255 (nearly every text of a story),
// else a 255 byte and 4 more. The empty text points nowhere, so zero-filled memory
// holds empty texts.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace quorvel {

class TextArena;

class RecordText {
public:
    RecordText() noexcept = default;
    RecordText(std::string_view text) { Own(text); }
    RecordText(const char* text) { Own(text); }
    RecordText(const std::string& text) { Own(text); }
    RecordText(const RecordText& other) { Own(other.View()); }
    // Takes the bytes over when the other text owns them; a view is copied.
    RecordText(RecordText&& other) noexcept { Take(other); }
    ~RecordText() { Release(); }

    RecordText& operator=(const RecordText& other);
    RecordText& operator=(RecordText&& other) noexcept;
    RecordText& operator=(std::string_view text);
    RecordText& operator=(const char* text) { return *this = std::string_view(text); }
    RecordText& operator=(const std::string& text) { return *this = std::string_view(text); }

    const char* data() const { return block_ ? Block() + HeaderOf(Block()) : ""; }
    const char* c_str() const { return data(); }
    std::size_t size() const { return block_ ? SizeOf(Block()) : 0; }
    std::size_t length() const { return size(); }
    bool empty() const { return block_ == 0; }
    const char* begin() const { return data(); }
    const char* end() const { return data() + size(); }
    char operator[](std::size_t i) const { return data()[i]; }

    std::string_view View() const { return {data(), size()}; }
    operator std::string_view() const { return View(); }
    std::string Str() const { return std::string(View()); }
    void clear() { Release(); }
    // Exchanges the two texts as they are: a view stays a view, owned bytes stay owned.
    // Only for texts of one record moved between its own places, which live as long
    // as each other (a view must not outlive the dictionary whose bytes it shows).
    void Swap(RecordText& other) noexcept {
        const std::uintptr_t block = block_;
        block_ = other.block_;
        other.block_ = block;
    }

    // False for a view of a table's text bytes and for the empty text.
    bool OwnsBytes() const { return (block_ & kOwned) != 0; }

    bool operator==(const RecordText& other) const { return View() == other.View(); }
    bool operator==(std::string_view other) const { return View() == other; }
    bool operator==(const char* other) const { return View() == std::string_view(other); }
    bool operator==(const std::string& other) const { return View() == std::string_view(other); }
    std::strong_ordering operator<=>(const RecordText& other) const { return View().compare(other.View()) <=> 0; }
    std::strong_ordering operator<=>(std::string_view other) const { return View().compare(other) <=> 0; }

    // Joining with std::string and literals, as std::string joins.
    friend std::string operator+(std::string_view left, const RecordText& right) {
        std::string joined;
        joined.reserve(left.size() + right.size());
        joined.append(left).append(right.View());
        return joined;
    }
    friend std::string operator+(const char* left, const RecordText& right) { return std::string_view(left) + right; }
    friend std::string operator+(const std::string& left, const RecordText& right) {
        return std::string_view(left) + right;
    }
    friend std::string operator+(const RecordText& left, std::string_view right) { return left.Str().append(right); }
    friend std::string operator+(const RecordText& left, const char* right) { return left.Str().append(right); }
    friend std::string operator+(const RecordText& left, const std::string& right) { return left.Str().append(right); }

    friend std::ostream& operator<<(std::ostream& out, const RecordText& text) { return out << text.View(); }

private:
    friend class TextArena;
    // The length before the bytes: one byte below kLongSize, else kLongSize and 4 bytes.
    static constexpr unsigned char kLongSize = 255;
    static constexpr std::size_t kLongHeader = 1 + sizeof(std::uint32_t);
    static constexpr std::uintptr_t kOwned = 1;

    static constexpr std::size_t HeaderBytes(std::size_t size) { return size < kLongSize ? 1 : kLongHeader; }
    static std::size_t HeaderOf(const char* block) {
        return static_cast<unsigned char>(block[0]) < kLongSize ? 1 : kLongHeader;
    }
    static std::size_t SizeOf(const char* block) {
        const auto first = static_cast<unsigned char>(block[0]);
        if (first < kLongSize) return first;
        std::uint32_t size = 0;
        std::memcpy(&size, block + 1, sizeof size);
        return size;
    }
    // Bytes a block of the text takes: length, bytes, zero byte, rounded up to even.
    static constexpr std::size_t BlockBytes(std::size_t size) {
        return (HeaderBytes(size) + size + 1 + 1) & ~std::size_t{1};
    }
    // Writes the length, the bytes and the zero byte into a block of BlockBytes.
    static void Fill(char* block, std::string_view text) {
        std::size_t header = 1;
        if (text.size() < kLongSize) {
            block[0] = static_cast<char>(text.size());
        } else {
            const auto size = static_cast<std::uint32_t>(text.size());
            block[0] = static_cast<char>(kLongSize);
            std::memcpy(block + 1, &size, sizeof size);
            header = kLongHeader;
        }
        std::memcpy(block + header, text.data(), text.size());
        block[header + text.size()] = '\0';
    }
    const char* Block() const { return reinterpret_cast<const char*>(block_ & ~kOwned); }
    // The text a block holds.
    static std::string_view TextOf(const char* block) { return {block + HeaderOf(block), SizeOf(block)}; }

    void Own(std::string_view text);
    void Take(RecordText& other) noexcept;
    void Release() noexcept {
        if (block_ & kOwned) delete[] Block();
        block_ = 0;
    }

    std::uintptr_t block_ = 0;
};

// One pointer: 8 bytes on the desktop, 4 in the browser.
static_assert(sizeof(RecordText) == sizeof(void*));

}  // namespace quorvel
