/*
 * Stores a node's triples in one heap block whose address and count share block_. Changes go
 * through Unpack, which empties the object into four plain triples, and Pack, which builds a new
 * block from them. Between the two calls the object holds nothing.
 */
#include "game/tables/ChatTriples.h"

#include <cassert>

namespace quorvel {

ChatTriples::ChatTriples(const ChatTriples& other) {
    if (!other.block_) return;
    Unpacked copy;
    for (int i = 0; i < other.Used(); ++i) copy[static_cast<std::size_t>(i)] = other[i];
    Pack(copy);
}

ChatTriples& ChatTriples::operator=(const ChatTriples& other) {
    // The copy is complete before the old block is freed, so a failed allocation leaves this
    // object unchanged.
    if (this != &other) *this = ChatTriples(other);
    return *this;
}

ChatTriples& ChatTriples::operator=(ChatTriples&& other) noexcept {
    if (this != &other) {
        Free();
        block_ = std::exchange(other.block_, 0);
    }
    return *this;
}

const ChatTriple& ChatTriples::operator[](int i) const {
    assert(i >= 0 && i < kCount);
    // Shared by all nodes, so the returned reference stays valid for unused triples.
    static const ChatTriple empty{};
    return i < Used() ? Block()[i] : empty;
}

ChatTriples::Unpacked ChatTriples::Unpack() noexcept {
    Unpacked triples;
    ChatTriple* block = Block();
    for (int i = 0; i < Used(); ++i) {
        ChatTriple& from = block[i];
        ChatTriple& to = triples[static_cast<std::size_t>(i)];
        to.Parameter = from.Parameter;
        to.Command = from.Command;
        // Swapping hands the text over without copying its bytes.
        to.Value.Swap(from.Value);
    }
    Free();
    return triples;
}

void ChatTriples::Pack(Unpacked& triples) {
    // Only trailing empty triples are dropped. With just triples 0 and 2 filled, three are kept,
    // so each index still matches its position.
    int used = kCount;
    while (used > 0 && triples[static_cast<std::size_t>(used - 1)].Empty()) --used;
    Free();
    if (used == 0) return;
    auto* block = new ChatTriple[static_cast<std::size_t>(used)];
    for (int i = 0; i < used; ++i) {
        ChatTriple& from = triples[static_cast<std::size_t>(i)];
        block[i].Parameter = from.Parameter;
        block[i].Command = from.Command;
        block[i].Value.Swap(from.Value);
    }
    // Three triples store 2 in the low bits, and Used adds the 1 back.
    block_ = reinterpret_cast<std::uintptr_t>(block) | static_cast<std::uintptr_t>(used - 1);
}

void ChatTriples::Set(int i, ChatTriple triple) {
    assert(i >= 0 && i < kCount);
    Unpacked triples = Unpack();
    triples[static_cast<std::size_t>(i)] = std::move(triple);
    Pack(triples);
}

void ChatTriples::Free() noexcept {
    delete[] Block();
    // Zero marks the object empty, so a second Free deletes a null pointer, which does nothing.
    block_ = 0;
}

}  // namespace quorvel
