/*
 * Manages the blocks behind the inline Assign, which calls here when a text does not fit the
 * current block or runs past the prefaulted pages. Only the newest block takes texts; what is left
 * of an older one stays unused until Clear. Within the newest block next_ passes prefaulted_ just
 * until PrefaultAhead catches up.
 */
#include "game/tables/TextArena.h"

#include <algorithm>
#include <utility>

#include "game/tables/BulkMemory.h"

namespace quorvel {

namespace {

// The first block when nothing was reserved, and the stretch of pages asked for at
// once ahead of the texts.
constexpr std::size_t kFirstBlock = 16384;
constexpr std::size_t kPrefaultBytes = std::size_t{256} << 10;

}  // namespace

// Texts keep their addresses because only the ownership of the blocks moves. shared_ must go
// along, or the source would hand out texts it no longer owns.
TextArena::TextArena(TextArena&& other) noexcept
    : blocks_(std::move(other.blocks_)),
      next_(std::exchange(other.next_, nullptr)),
      end_(std::exchange(other.end_, nullptr)),
      prefaulted_(std::exchange(other.prefaulted_, nullptr)),
      usedInEarlierBlocks_(std::exchange(other.usedInEarlierBlocks_, 0)),
      reserved_(std::exchange(other.reserved_, 0)),
      shared_(std::exchange(other.shared_, {})) {
    other.blocks_.clear();
}

TextArena& TextArena::operator=(TextArena&& other) noexcept {
    if (this != &other) {
        Clear();
        blocks_ = std::move(other.blocks_);
        other.blocks_.clear();
        next_ = std::exchange(other.next_, nullptr);
        end_ = std::exchange(other.end_, nullptr);
        prefaulted_ = std::exchange(other.prefaulted_, nullptr);
        usedInEarlierBlocks_ = std::exchange(other.usedInEarlierBlocks_, 0);
        reserved_ = std::exchange(other.reserved_, 0);
        shared_ = std::exchange(other.shared_, {});
    }
    return *this;
}

void TextArena::Reserve(std::size_t bytes) {
    // Enough room left in the current block cancels the request.
    reserved_ = bytes > static_cast<std::size_t>(end_ - next_) ? bytes : 0;
}

void TextArena::NewBlock(std::size_t atLeast) {
    const std::size_t grown = blocks_.empty() ? kFirstBlock : blocks_.back().Size * 2;
    // With nothing reserved the sizes run 16384, 32768, 65536 and so on; a single text that needs
    // more still gets a block large enough.
    const std::size_t size = std::max(atLeast, reserved_ > 0 ? reserved_ : grown);
    reserved_ = 0;
    char* start = static_cast<char*>(AllocateBulk(size));
    // Has to run before push_back, while back() is still the block being left.
    if (!blocks_.empty()) usedInEarlierBlocks_ += static_cast<std::size_t>(next_ - blocks_.back().Start);
    blocks_.push_back({start, size});
    next_ = start;
    end_ = start + size;
    // Heap blocks come with their pages; only a block from the system is prefaulted.
    prefaulted_ = size >= kBulkSystemBytes ? start : end_;
}

void TextArena::PrefaultAhead() {
    // Assign has already moved next_ past the new text, so a text longer than the 256 KiB stretch
    // is covered as well.
    const char* want = std::min(end_, std::max(next_, prefaulted_ + kPrefaultBytes));
    PrefaultBulk(prefaulted_, static_cast<std::size_t>(want - prefaulted_));
    prefaulted_ = const_cast<char*>(want);
}

void TextArena::ReleaseUnusedPages() noexcept {
    if (blocks_.empty() || blocks_.back().Size < kBulkSystemBytes || prefaulted_ <= next_) return;
    ReleaseBulk(next_, static_cast<std::size_t>(prefaulted_ - next_));
    prefaulted_ = next_;
}

void TextArena::Rewind(const char* mark) {
    // A mark taken in an earlier block is outside this range: the texts stay, and their room is
    // not reused.
    if (blocks_.empty() || mark < blocks_.back().Start || mark > next_) return;
    next_ = const_cast<char*>(mark);
    // Texts after the mark are written over: none of them may be shared.
    shared_.fill(nullptr);
}

void TextArena::Clear() {
    for (const Block& block : blocks_) FreeBulk(block.Start, block.Size);
    blocks_.clear();
    blocks_.shrink_to_fit();
    next_ = end_ = prefaulted_ = nullptr;
    usedInEarlierBlocks_ = 0;
    reserved_ = 0;
    // Otherwise Assign would compare new texts with freed memory.
    shared_.fill(nullptr);
}

std::size_t TextArena::BytesUsed() const {
    if (blocks_.empty()) return 0;
    return usedInEarlierBlocks_ + static_cast<std::size_t>(next_ - blocks_.back().Start);
}

std::size_t TextArena::BytesHeld() const {
    std::size_t held = 0;
    for (const Block& block : blocks_) held += block.Size;
    return held;
}

}  // namespace quorvel
