#pragma once
// The text fields of table records: 16 bytes (the bytes, their length, whether the
// text owns them) instead of a std::string each. A text read from a table file is a
// view of bytes its dictionary keeps in a TextArena, freed with the dictionary's
// records; every other text owns a heap copy of its bytes. Copying or moving a text
// always gives one that owns its bytes, so a record copied or moved out of its
// dictionary outlives the dictionary's Clear or a reload of its table. The bytes are
// always followed by a zero byte (c_str).

#include <compare>
#include <cstddef>
#include <cstdint>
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

    const char* data() const { return data_; }
    const char* c_str() const { return data_; }
    std::size_t size() const { return size_; }
    std::size_t length() const { return size_; }
    bool empty() const { return size_ == 0; }
    const char* begin() const { return data_; }
    const char* end() const { return data_ + size_; }
    char operator[](std::size_t i) const { return data_[i]; }

    std::string_view View() const { return {data_, size_}; }
    operator std::string_view() const { return View(); }
    std::string Str() const { return std::string(data_, size_); }
    void clear() { Release(); }

    // False for a view of a table's text bytes and for the empty text.
    bool OwnsBytes() const { return owned_; }

    bool operator==(const RecordText& other) const { return View() == other.View(); }
    bool operator==(std::string_view other) const { return View() == other; }
    bool operator==(const char* other) const { return View() == std::string_view(other); }
    bool operator==(const std::string& other) const { return View() == std::string_view(other); }
    std::strong_ordering operator<=>(const RecordText& other) const { return View() <=> other.View(); }
    std::strong_ordering operator<=>(std::string_view other) const { return View() <=> other; }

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
    static constexpr const char* kEmpty = "";

    void Own(std::string_view text);
    void Take(RecordText& other) noexcept;
    void Release() noexcept {
        if (owned_) delete[] data_;
        data_ = kEmpty;
        size_ = 0;
        owned_ = false;
    }

    const char* data_ = kEmpty;
    std::uint32_t size_ = 0;
    bool owned_ = false;
};

static_assert(sizeof(RecordText) == 16);

}  // namespace quorvel
