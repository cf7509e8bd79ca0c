#pragma once
// One dictionary of the table registry: records keyed by their 32-bit `Num`, kept in
// registration order (which is file order) and found by key in constant time.
// Records live in chunked storage, so they never move once registered and no growth
// step doubles the memory of a large table.

#include <cassert>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "game/tables/ChunkedStorage.h"

namespace quorvel {

template <class T>
class TableDictionary {
public:
    // Adds the record under key; false, adding nothing, when the key is already there.
    bool TryAdd(std::int32_t key, T&& record) {
        if ((records_.size() + 1) * 2 > slots_.size()) Grow();
        std::size_t i = Home(key);
        for (; slots_[i].Index != kEmpty; i = (i + 1) & mask_) {
            if (slots_[i].Key == key) return false;
        }
        records_.push_back(std::move(record));
        slots_[i] = {key, static_cast<std::uint32_t>(records_.size() - 1)};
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
    const T& At(std::size_t position) const {
        assert(position < records_.size());
        return records_[position];
    }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

    // Drops every record and releases their memory.
    void Clear() {
        records_.Clear();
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
        // Ids come in runs (10000100, 10000101, ...): keeping a run in neighbouring
        // slots makes loading a large table cache-friendly, and folding in the higher
        // bits keeps strided ids (every 1000th, every 1024th) apart.
        std::uint32_t k = static_cast<std::uint32_t>(key);
        return static_cast<std::size_t>(k ^ (k >> 7) ^ (k >> 17)) & mask_;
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

    ChunkedStorage<T> records_;
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

}  // namespace quorvel
