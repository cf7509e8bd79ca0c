#pragma once
// One dictionary of the table registry: records keyed by their 32-bit `Num`, kept in
// registration order (which is file order) and found by key in constant time.
// Records live in chunked storage, so they never move once registered and no growth
// step doubles the memory of a large table.

#include <cstdint>
#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"

namespace quorvel {

template <class T>
class TableDictionary {
public:
    // Adds the record under key; false, adding nothing, when the key is already there.
    bool TryAdd(std::int32_t key, T&& record) {
        if (Find(key)) return false;
        if ((records_.size() + 1) * 2 > slots_.size()) Grow();
        records_.push_back(std::move(record));
        Place(key, static_cast<std::uint32_t>(records_.size() - 1));
        return true;
    }

    // The record with the key, or nullptr.
    const T* Find(std::int32_t key) const {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.Index == kEmpty) return nullptr;
            if (slot.Key == key) return &records_[slot.Index];
        }
    }
    T* Find(std::int32_t key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

    bool ContainsKey(std::int32_t key) const { return Find(key) != nullptr; }

    // The record with the key. Readers expect well-formed data; a missing key is
    // logged and answered with an empty record instead of failing.
    const T& operator[](std::int32_t key) const {
        if (const T* found = Find(key)) return *found;
        engine::Debug::LogError(engine::Str(T::TypeName, " has no record ", key));
        static const T empty{};
        return empty;
    }

    std::size_t Count() const { return records_.size(); }
    bool Empty() const { return records_.empty(); }
    // Records in registration order.
    const T& At(std::size_t position) const { return records_.at(position); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

    // Drops every record and releases their memory.
    void Clear() {
        std::deque<T>().swap(records_);
        std::vector<Slot>().swap(slots_);
        mask_ = 0;
    }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;
    struct Slot {
        std::int32_t Key = 0;
        std::uint32_t Index = kEmpty;
    };

    std::size_t Home(std::int32_t key) const {
        // Fibonacci hashing spreads the clustered ids of story nodes.
        std::uint64_t h = static_cast<std::uint32_t>(key) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 32) & mask_;
    }

    void Place(std::int32_t key, std::uint32_t index) {
        std::size_t i = Home(key);
        while (slots_[i].Index != kEmpty) i = (i + 1) & mask_;
        slots_[i] = {key, index};
    }

    void Grow() {
        std::size_t size = slots_.empty() ? 16 : slots_.size() * 2;
        std::vector<Slot> old(size);
        old.swap(slots_);
        mask_ = size - 1;
        for (const Slot& slot : old) {
            if (slot.Index != kEmpty) Place(slot.Key, slot.Index);
        }
    }

    std::deque<T> records_;
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

}  // namespace quorvel
