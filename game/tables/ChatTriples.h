#pragma once
// A story node's four (parameter, command, value) triples, kept out of the node's
// record. Most lines of a story have none, so a node without triples holds one null
// pointer, and a node with triples one block of as many as it uses (up to its last
// triple that is not empty). The table file still stores all four, as the record's
// fields list them: `Unpack` hands the four out as plain fields for a visitor to read
// or fill, and `Pack` keeps what they hold afterwards.
//
// Copying gives triples whose texts own their bytes, as copying a record's texts
// does; moving takes the block over.

#include <array>
#include <cstdint>
#include <utility>

#include "game/tables/RecordText.h"

namespace quorvel {

struct ChatTriple {
    std::int32_t Parameter = 0;
    std::int32_t Command = 0;
    RecordText Value;

    bool Empty() const { return Parameter == 0 && Command == 0 && Value.empty(); }
};

class ChatTriples {
public:
    static constexpr int kCount = 4;
    using Unpacked = std::array<ChatTriple, kCount>;

    ChatTriples() noexcept = default;
    ChatTriples(const ChatTriples& other);
    ChatTriples(ChatTriples&& other) noexcept : block_(std::exchange(other.block_, 0)) {}
    ChatTriples& operator=(const ChatTriples& other);
    ChatTriples& operator=(ChatTriples&& other) noexcept;
    ~ChatTriples() { Free(); }

    // Triple i (0 to 3); one the node does not use reads as empty.
    const ChatTriple& operator[](int i) const;
    // Triples the block holds: 0 when every triple is empty.
    int Used() const { return block_ ? static_cast<int>(block_ & kCountMask) + 1 : 0; }

    // The four triples as fields, taken out of the block (which is freed): texts keep
    // what they were, views of the dictionary's bytes or owned bytes.
    Unpacked Unpack() noexcept;
    // Keeps the four triples, taking their texts over as they are.
    void Pack(Unpacked& triples);

    // Sets triple i (0 to 3).
    void Set(int i, ChatTriple triple);

private:
    // The block's address with its count less one in the low bits, which its
    // alignment leaves free.
    static constexpr std::uintptr_t kCountMask = 3;
    static_assert(alignof(ChatTriple) > kCountMask);

    ChatTriple* Block() const { return reinterpret_cast<ChatTriple*>(block_ & ~kCountMask); }
    void Free() noexcept;

    std::uintptr_t block_ = 0;
};

}  // namespace quorvel
