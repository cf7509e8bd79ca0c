#pragma once
// Records in blocks that double in size: the first holds about 16 KiB of records, each
// later one as many records as all before it. Appending never moves a record, no growth
// step copies the table, and a table of a few records takes little memory. Blocks of
// 2 MiB and more are mapped from the system (BulkMemory.h); the unused end of the last
// block is never touched, so it takes no memory.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <iterator>
#include <new>
#include <utility>

#include "game/tables/BulkMemory.h"

namespace quorvel {

template <class T>
class ChunkedStorage {
public:
    static_assert(alignof(T) <= alignof(std::max_align_t));
    // Records in the first block, a power of two.
    static constexpr std::size_t kFirst = sizeof(T) >= 16384 ? 1 : std::bit_floor(16384 / sizeof(T));

    ChunkedStorage() = default;
    ChunkedStorage(const ChunkedStorage&) = delete;
    ChunkedStorage& operator=(const ChunkedStorage&) = delete;
    ChunkedStorage(ChunkedStorage&& other) noexcept
        : chunks_(std::exchange(other.chunks_, {})),
          size_(std::exchange(other.size_, 0)),
          staged_(std::exchange(other.staged_, false)),
          prefaulted_(std::exchange(other.prefaulted_, 0)) {}
    ChunkedStorage& operator=(ChunkedStorage&& other) noexcept {
        if (this != &other) {
            Clear();
            chunks_ = std::exchange(other.chunks_, {});
            size_ = std::exchange(other.size_, 0);
            staged_ = std::exchange(other.staged_, false);
            prefaulted_ = std::exchange(other.prefaulted_, 0);
        }
        return *this;
    }
    ~ChunkedStorage() { Clear(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T& push_back(T&& value) {
        DropStaged();
        T* slot = new (EndSlot()) T(std::move(value));
        ++size_;
        return *slot;
    }

    // A record made in place after the last one and not yet counted: it can be filled
    // where it will stay, then kept with KeepStaged or left to be filled again.
    T& Staged() {
        if (!staged_) {
            new (EndSlot()) T();
            staged_ = true;
        }
        return (*this)[size_];
    }
    void KeepStaged() {
        staged_ = false;
        ++size_;
    }
    void DropStaged() {
        if (!staged_) return;
        (*this)[size_].~T();
        staged_ = false;
    }

    T& operator[](std::size_t i) {
        const std::size_t chunk = ChunkOf(i);
        return chunks_[chunk][i - Start(chunk)];
    }
    const T& operator[](std::size_t i) const {
        const std::size_t chunk = ChunkOf(i);
        return chunks_[chunk][i - Start(chunk)];
    }

    // Destroys every record and frees every block.
    void Clear() {
        DropStaged();
        for (std::size_t i = 0; i < size_; ++i) (*this)[i].~T();
        size_ = 0;
        for (std::size_t c = 0; c < kMaxChunks && chunks_[c]; ++c) {
            FreeBulk(chunks_[c], sizeof(T) * Capacity(c));
            chunks_[c] = nullptr;
        }
    }

    // Gives back the pages of the last block that were asked for ahead of the records
    // and hold none, once no more records are coming (the end of a file).
    void ReleaseUnusedPages() noexcept {
        std::size_t chunk = kMaxChunks;
        while (chunk > 0 && !chunks_[chunk - 1]) --chunk;
        if (chunk == 0) return;
        --chunk;
        const std::size_t blockBytes = sizeof(T) * Capacity(chunk);
        if (blockBytes < kBulkSystemBytes) return;
        const std::size_t held = size_ + (staged_ ? 1 : 0);
        const std::size_t used = held > Start(chunk) ? (held - Start(chunk)) * sizeof(T) : 0;
        if (prefaulted_ <= used) return;
        ReleaseBulk(reinterpret_cast<char*>(chunks_[chunk]) + used, prefaulted_ - used);
        prefaulted_ = used;
    }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;
        const_iterator() = default;
        const_iterator(const ChunkedStorage* owner, std::size_t index) : owner_(owner), index_(index) {}
        reference operator*() const { return (*owner_)[index_]; }
        pointer operator->() const { return &(*owner_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator copy = *this;
            ++index_;
            return copy;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        const ChunkedStorage* owner_ = nullptr;
        std::size_t index_ = 0;
    };

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

private:
    // Block 0 holds records [0, kFirst), block c > 0 holds [kFirst << (c - 1), kFirst << c).
    static constexpr std::size_t kMaxChunks = 40;
    static std::size_t ChunkOf(std::size_t i) { return static_cast<std::size_t>(std::bit_width(i / kFirst)); }
    static std::size_t Start(std::size_t chunk) { return chunk == 0 ? 0 : kFirst << (chunk - 1); }
    static std::size_t Capacity(std::size_t chunk) { return chunk == 0 ? kFirst : kFirst << (chunk - 1); }

    // Where the record after the last one goes, its block allocated.
    T* EndSlot() {
        const std::size_t chunk = ChunkOf(size_);
        if (chunk >= kMaxChunks) throw std::bad_alloc();
        if (!chunks_[chunk]) {
            chunks_[chunk] = static_cast<T*>(AllocateBulk(sizeof(T) * Capacity(chunk)));
            prefaulted_ = 0;
        }
        T* slot = chunks_[chunk] + (size_ - Start(chunk));
        // A block from the system gets its pages a stretch ahead of the records, in one
        // request each, rather than a page fault per page.
        const std::size_t end = (size_ - Start(chunk) + 1) * sizeof(T);
        const std::size_t blockBytes = sizeof(T) * Capacity(chunk);
        if (blockBytes >= kBulkSystemBytes && end > prefaulted_) {
            const std::size_t ahead = std::min(blockBytes, prefaulted_ + kPrefaultBytes) - prefaulted_;
            PrefaultBulk(reinterpret_cast<char*>(chunks_[chunk]) + prefaulted_, ahead);
            prefaulted_ += ahead;
        }
        return slot;
    }

    static constexpr std::size_t kPrefaultBytes = std::size_t{1} << 20;

    std::array<T*, kMaxChunks> chunks_{};
    std::size_t size_ = 0;
    bool staged_ = false;
    // Bytes of the last block whose pages were asked for.
    std::size_t prefaulted_ = 0;
};

}  // namespace quorvel
