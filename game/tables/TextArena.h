#pragma once
// The texts of the records a dictionary read from table files, bump-allocated in a
// few large blocks and freed all at once: a record's RecordText fields are views of
// them. The loader reserves one block for the rest of a file's texts once its first
// records show how much they take; the pages of a block from the system are asked
// for a stretch ahead of the texts being written, and the rest are never touched.

#include <cstddef>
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

    // Sets the target to a view of a copy of the text kept here (the empty text keeps
    // no bytes). The view lives until Clear; what the target held is released.
    [[gnu::always_inline]] void Assign(RecordText& target, std::string_view text) {
        target.Release();
        if (text.empty()) return;
        const std::size_t need = RecordText::BlockBytes(text.size());
        if (static_cast<std::size_t>(end_ - next_) < need) [[unlikely]] NewBlock(need);
        char* block = next_;
        next_ += need;
        if (next_ > prefaulted_) [[unlikely]] PrefaultAhead();
        RecordText::Fill(block, text);
        target.block_ = reinterpret_cast<std::uintptr_t>(block);
    }

    // Where the next text goes; Rewind(mark) gives back every text assigned since, for
    // a record read again in the same place. Texts of those records must not be used.
    const char* Mark() const { return next_; }
    void Rewind(const char* mark);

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
};

}  // namespace quorvel
