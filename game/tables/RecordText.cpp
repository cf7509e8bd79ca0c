#include "game/tables/RecordText.h"

#include <cassert>
#include <limits>

namespace quorvel {

void RecordText::Own(std::string_view text) {
    if (text.empty()) {
        block_ = 0;
        return;
    }
    assert(text.size() < std::numeric_limits<std::uint32_t>::max() - 2 * kLongHeader);
    // new[] aligns at least as malloc does: the lowest bit is free for the mark.
    char* block = new char[BlockBytes(text.size())];
    Fill(block, text);
    block_ = reinterpret_cast<std::uintptr_t>(block) | kOwned;
}

void RecordText::Take(RecordText& other) noexcept {
    if (other.OwnsBytes()) {
        block_ = other.block_;
        other.block_ = 0;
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
