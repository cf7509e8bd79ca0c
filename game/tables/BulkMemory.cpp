/*
 * Hands out zeroed blocks from the heap or, from kBulkSystemBytes up, from anonymous mappings. No
 * block records its origin: the size passed in decides it again on freeing, so both calls must get
 * the same size. An atomic counter tracks the mapped bytes.
 */
#include "game/tables/BulkMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace quorvel {

namespace {

std::atomic<std::size_t> fromSystem{0};

bool FromSystem(std::size_t bytes) { return bytes >= kBulkSystemBytes; }

// With 4096-byte pages, 2097153 bytes round up to 2101248; a multiple of the page size stays as it
// is.
std::size_t RoundedToPages(std::size_t bytes) {
    static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

}  // namespace

void* AllocateBulk(std::size_t bytes) {
    assert(bytes > 0);
    if (!FromSystem(bytes)) {
        // calloc supplies the zeros that fresh anonymous pages have by themselves.
        void* block = std::calloc(1, bytes);
        if (!block) throw std::bad_alloc();
        return block;
    }
    const std::size_t length = RoundedToPages(bytes);
    void* mapped = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    // Relaxed order is enough, as the counter guards no other data.
    fromSystem.fetch_add(length, std::memory_order_relaxed);
    return mapped;
}

void FreeBulk(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (!FromSystem(bytes)) {
        std::free(block);
        return;
    }
    ::munmap(block, RoundedToPages(bytes));
    fromSystem.fetch_sub(RoundedToPages(bytes), std::memory_order_relaxed);
}

void PrefaultBulk(void* start, std::size_t bytes) noexcept {
#ifdef MADV_POPULATE_WRITE
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    // madvise needs a page-aligned start, so this rounds down; the extra bytes are harmless
    // because populating a page keeps its contents.
    auto from = reinterpret_cast<std::uintptr_t>(start) / page * page;
    auto to = reinterpret_cast<std::uintptr_t>(start) + bytes;
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
    (void)start;
    (void)bytes;
#endif
}

void ReleaseBulk(void* start, std::size_t bytes) noexcept {
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    // Rounds inward, unlike PrefaultBulk, because a page shared with neighbouring data would lose
    // it. With 4096-byte pages, 10000 bytes from address 5000 give back only 8192 to 12288.
    const auto from = (reinterpret_cast<std::uintptr_t>(start) + page - 1) / page * page;
    const auto to = (reinterpret_cast<std::uintptr_t>(start) + bytes) / page * page;
    // A range that covers no whole page leaves to at or below from, and nothing is released.
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

std::size_t BulkBytesFromSystem() { return fromSystem.load(std::memory_order_relaxed); }

}  // namespace quorvel
