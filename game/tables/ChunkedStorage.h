#pragma once
// Records in fixed blocks of about 64 KiB: appending never moves a record, and no
// growth step copies or doubles the table (a plain vector would hold up to twice its
// records in memory while growing).

#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace quorvel {

template <class T>
class ChunkedStorage {
public:
    static constexpr std::size_t kPerChunk = sizeof(T) >= 4096 ? 16 : 65536 / sizeof(T);

    ChunkedStorage() = default;
    ChunkedStorage(const ChunkedStorage&) = delete;
    ChunkedStorage& operator=(const ChunkedStorage&) = delete;
    ChunkedStorage(ChunkedStorage&& other) noexcept : chunks_(std::move(other.chunks_)), size_(other.size_) {
        other.size_ = 0;
    }
    ChunkedStorage& operator=(ChunkedStorage&& other) noexcept {
        if (this != &other) {
            Clear();
            chunks_ = std::move(other.chunks_);
            size_ = std::exchange(other.size_, 0);
        }
        return *this;
    }
    ~ChunkedStorage() { Clear(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T& push_back(T&& value) {
        if (size_ == chunks_.size() * kPerChunk) {
            chunks_.emplace_back(static_cast<T*>(::operator new(sizeof(T) * kPerChunk, std::align_val_t(alignof(T)))));
        }
        T* slot = chunks_.back().get() + size_ % kPerChunk;
        new (slot) T(std::move(value));
        ++size_;
        return *slot;
    }

    T& operator[](std::size_t i) { return chunks_[i / kPerChunk].get()[i % kPerChunk]; }
    const T& operator[](std::size_t i) const { return chunks_[i / kPerChunk].get()[i % kPerChunk]; }

    // Destroys every record and frees every block.
    void Clear() {
        for (std::size_t i = 0; i < size_; ++i) (*this)[i].~T();
        size_ = 0;
        chunks_.clear();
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
    struct Free {
        void operator()(T* block) const { ::operator delete(block, std::align_val_t(alignof(T))); }
    };
    std::vector<std::unique_ptr<T, Free>> chunks_;
    std::size_t size_ = 0;
};

}  // namespace quorvel
