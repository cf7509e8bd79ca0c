#pragma once
// The texts of the records a dictionary read from table files, bump-allocated in a
// few large blocks and freed all at once: a record's RecordText fields are views of
// them. The loader reserves one block for the rest of a file's texts once its first
// records show how much they take; the pages of a block from the system are asked
// for a stretch ahead of the texts being written, and the rest are never touched.
//
// Short texts repeat from record to record (a speaker's picture, a value): an equal
// short text assigned a moment before is shared instead of copied again. The last
// short text seen at each of a few places, picked by its bytes, is remembered for it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/tables/RecordText.h"

namespace quorvel {

class TextArena {
public:
    TextArena() = default;
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;
    TextArena(TextArena&& other) noexcept;
    TextArena& operator=(TextArena&& other) noexcept;
    ~TextArena() { Clear(); }

    // Asks for room for at least `bytes` more bytes of texts in one block: the next
    // block, when one is needed, is at least that large. Nothing is allocated before
    // the first text that needs it, so a table without texts costs nothing.
    void Reserve(std::size_t bytes);

    // Sets the target to a view of the text's bytes kept here: a copy, or an equal
    // short text's (the empty text keeps no bytes). The view lives until Clear; what
    // the target held is released.
    [[gnu::always_inline]] void Assign(RecordText& target, std::string_view text) {
        target.Release();
        if (text.empty()) return;
        const char** seen = nullptr;
        if (text.size() <= kSharedSize) {
            seen = &shared_[PlaceOf(text)];
            if (*seen && RecordText::TextOf(*seen) == text) {
                target.block_ = reinterpret_cast<std::uintptr_t>(*seen);
                return;
            }
        }
        const std::size_t need = RecordText::BlockBytes(text.size());
        if (static_cast<std::size_t>(end_ - next_) < need) [[unlikely]] NewBlock(need);
        char* block = next_;
        next_ += need;
        if (next_ > prefaulted_) [[unlikely]] PrefaultAhead();
        RecordText::Fill(block, text);
        target.block_ = reinterpret_cast<std::uintptr_t>(block);
        if (seen) *seen = block;
    }

    // Where the next text goes; Rewind(mark) gives back every text assigned since, for
    // a record read again in the same place. Texts of those records must not be used.
    const char* Mark() const { return next_; }
    void Rewind(const char* mark);

    // Gives back the pages of the current block that were asked for ahead of the texts
    // and hold none, once no more texts are coming (the end of a file).
    void ReleaseUnusedPages() noexcept;

    // Frees every block: every view into them is gone.
    void Clear();

    // Text bytes handed out, and bytes of the blocks held, for measuring.
    std::size_t BytesUsed() const;
    std::size_t BytesHeld() const;

private:
    struct Block {
        char* Start;
        std::size_t Size;
    };

    // Texts up to this many bytes are shared, remembered in this many places.
    static constexpr std::size_t kSharedSize = 32;
    static constexpr std::size_t kSharedPlaces = 256;
    static std::size_t PlaceOf(std::string_view text) {
        std::uint32_t hash = 2166136261u;
        for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return (hash ^ (hash >> 16)) & (kSharedPlaces - 1);
    }

    void NewBlock(std::size_t atLeast);
    void PrefaultAhead();

    std::vector<Block> blocks_;
    char* next_ = nullptr;
    char* end_ = nullptr;
    // End of the part of the current block whose pages were asked for.
    char* prefaulted_ = nullptr;
    std::size_t usedInEarlierBlocks_ = 0;
    // The size of the next block asked for by Reserve.
    std::size_t reserved_ = 0;
    // Blocks of short texts to share, by PlaceOf.
    std::array<const char*, kSharedPlaces> shared_{};
};

}  // namespace quorvel
