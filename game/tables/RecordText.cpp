#include "game/tables/RecordText.h"

#include <cassert>
#include <cstring>
#include <limits>

namespace quorvel {

void RecordText::Own(std::string_view text) {
    if (text.empty()) {
        data_ = kEmpty;
        size_ = 0;
        owned_ = false;
        return;
    }
    assert(text.size() < std::numeric_limits<std::uint32_t>::max());
    char* bytes = new char[text.size() + 1];
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
    data_ = bytes;
    size_ = static_cast<std::uint32_t>(text.size());
    owned_ = true;
}

void RecordText::Take(RecordText& other) noexcept {
    if (other.owned_) {
        data_ = other.data_;
        size_ = other.size_;
        owned_ = true;
        other.data_ = kEmpty;
        other.size_ = 0;
        other.owned_ = false;
    } else {
        // A view stays valid only as long as its table: the moved-to text gets its own
        // copy. Running out of memory here ends the program, as it would anywhere else.
        Own(other.View());
    }
}

RecordText& RecordText::operator=(const RecordText& other) {
    if (this != &other) *this = other.View();
    return *this;
}

RecordText& RecordText::operator=(RecordText&& other) noexcept {
    if (this != &other) {
        Release();
        Take(other);
    }
    return *this;
}

RecordText& RecordText::operator=(std::string_view text) {
    // The text may lie in this text's own bytes: copy it before letting them go.
    RecordText copy(text);
    Release();
    Take(copy);
    return *this;
}

}  // namespace quorvel
