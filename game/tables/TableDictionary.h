#pragma once
// One dictionary of the table registry: records keyed by their 32-bit `Num`, kept in
// registration order (which is file order) and found by key in constant time.
// Records live in chunked storage, so they never move once registered and no growth
// step doubles the memory of a large table. The text bytes of records read from files
// are kept in the dictionary's text arena and freed with the records.
//
// The key index takes 4 bytes a slot: the record's position (24 bits, so a table holds
// at most kMaxRecords records) and 8 bits of a hash of its key, which settle nearly
// every slot passed on the way to a key without reading its record. A record's key is
// its own `Num` (TryAdd sets it), which must not change while it is registered.

#include <cassert>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "game/tables/BulkMemory.h"
#include "game/tables/ChunkedStorage.h"
#include "game/tables/TextArena.h"

namespace quorvel {

template <class T>
class TableDictionary {
public:
    // Adds the record under key; false, adding nothing, when the key is already there.
    // The record's Num becomes the key.
    bool TryAdd(std::int32_t key, T&& record) {
        Slot* slot = FreeSlotFor(key);
        if (!slot) return false;
        record.Num = key;
        records_.push_back(std::move(record));
        *slot = SlotOf(key, records_.size() - 1);
        return true;
    }

    // A record to fill in place of a TryAdd, made where it will stay. AddStaged
    // registers it under the key it then holds (its Num); when that key is taken, or the record
    // is not wanted, it stays staged and the next Staged gives it again, to be filled
    // anew. The loader reads every record this way, without moving it.
    T& Staged() { return records_.Staged(); }
    bool AddStaged(std::int32_t key) {
        Slot* slot = FreeSlotFor(key);
        if (!slot) return false;
        records_.Staged().Num = key;
        records_.KeepStaged();
        *slot = SlotOf(key, records_.size() - 1);
        return true;
    }
    void DropStaged() { records_.DropStaged(); }

    // Where the loader keeps the text bytes of the records it reads in place.
    TextArena& Texts() { return texts_; }
    const TextArena& Texts() const { return texts_; }

    // Sizes the key index for `records` records in all at once, instead of growing it
    // step by step while they are added; a smaller number than it holds does nothing.
    // More records than reserved can still be added (the index grows again).
    void Reserve(std::size_t records) {
        std::size_t size = 16;
        while (size < (records + 1) * 2) size *= 2;
        if (size > slots_.Size()) Resize(size);
    }
    // Slots of the key index, for measuring.
    std::size_t IndexSize() const { return slots_.Size(); }

    // The record with the key, or nullptr.
    const T* Find(std::int32_t key) const {
        if (slots_.Size() == 0) return nullptr;
        const Slot tag = TagOf(key);
        for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
            const Slot slot = slots_[i];
            if (slot == kEmpty) return nullptr;
            if ((slot & kTagMask) != tag) continue;
            const T& record = records_[PositionOf(slot)];
            if (record.Num == key) return &record;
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

    // Gives back the memory asked for ahead of records and texts that did not come, once
    // a file is read.
    void ReleaseUnusedPages() noexcept {
        records_.ReleaseUnusedPages();
        texts_.ReleaseUnusedPages();
    }

    // Drops every record and releases their memory.
    void Clear() {
        records_.Clear();
        texts_.Clear();
        slots_ = {};
        mask_ = 0;
    }

    // The most records a table holds: positions take the low 24 bits of a slot.
    static constexpr std::size_t kMaxRecords = (std::size_t{1} << 24) - 1;

private:
    // A slot holds its key's tag in the high 8 bits and its record's position plus one
    // in the low 24; zero marks it empty, so a fresh zero-filled index is all empty.
    using Slot = std::uint32_t;
    static constexpr Slot kEmpty = 0;
    static constexpr Slot kTagMask = 0xFF000000u;
    static Slot TagOf(std::int32_t key) { return (static_cast<std::uint32_t>(key) * 0x9E3779B1u) & kTagMask; }
    static Slot SlotOf(std::int32_t key, std::size_t position) {
        return TagOf(key) | static_cast<Slot>(position + 1);
    }
    static std::size_t PositionOf(Slot slot) { return (slot & ~kTagMask) - 1; }
    // The slots, in zero-filled bulk memory.
    class Slots {
    public:
        Slots() = default;
        // Not prefaulted: keys that come in runs fill only part of a large index, and
        // the pages of the rest are never touched.
        explicit Slots(std::size_t size) : slots_(static_cast<Slot*>(AllocateBulk(size * sizeof(Slot)))), size_(size) {}
        Slots(Slots&& other) noexcept
            : slots_(std::exchange(other.slots_, nullptr)), size_(std::exchange(other.size_, 0)) {}
        Slots& operator=(Slots&& other) noexcept {
            std::swap(slots_, other.slots_);
            std::swap(size_, other.size_);
            return *this;
        }
        ~Slots() { FreeBulk(slots_, size_ * sizeof(Slot)); }
        std::size_t Size() const { return size_; }
        Slot& operator[](std::size_t i) { return slots_[i]; }
        const Slot& operator[](std::size_t i) const { return slots_[i]; }

    private:
        Slot* slots_ = nullptr;
        std::size_t size_ = 0;
    };

    std::size_t Home(std::int32_t key) const {
        // Ids come in runs (10000100, 10000101, ...): keeping a run in neighbouring
        // slots makes loading a large table cache-friendly, and folding in the higher
        // bits keeps strided ids (every 1000th, every 1024th) apart.
        std::uint32_t k = static_cast<std::uint32_t>(key);
        return static_cast<std::size_t>(k ^ (k >> 7) ^ (k >> 17)) & mask_;
    }

    // The empty slot where the key goes, growing the index first when it is half
    // full; nullptr when the key is already there.
    Slot* FreeSlotFor(std::int32_t key) {
        if (records_.size() >= kMaxRecords) {
            engine::Debug::LogError(engine::Str(T::TypeName, " holds the most records a table can; ", key, " is not added"));
            return nullptr;
        }
        if ((records_.size() + 1) * 2 > slots_.Size()) Grow();
        const Slot tag = TagOf(key);
        std::size_t i = Home(key);
        for (; slots_[i] != kEmpty; i = (i + 1) & mask_) {
            if ((slots_[i] & kTagMask) == tag && records_[PositionOf(slots_[i])].Num == key) return nullptr;
        }
        return &slots_[i];
    }

    void Place(Slot slot) {
        std::size_t i = Home(records_[PositionOf(slot)].Num);
        while (slots_[i] != kEmpty) i = (i + 1) & mask_;
        slots_[i] = slot;
    }

    void Grow() { Resize(slots_.Size() == 0 ? 16 : slots_.Size() * 2); }

    void Resize(std::size_t size) {
        Slots old(size);
        std::swap(old, slots_);
        mask_ = size - 1;
        for (std::size_t i = 0; i < old.Size(); ++i) {
            if (old[i] != kEmpty) Place(old[i]);
        }
    }

    ChunkedStorage<T> records_;
    TextArena texts_;
    Slots slots_;
    std::size_t mask_ = 0;
};

}  // namespace quorvel
