#include "game/tables/BulkMemory.h"

#include <sys/mman.h>

#include <atomic>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace quorvel {

namespace {

std::atomic<std::size_t> fromSystem{0};

bool FromSystem(std::size_t bytes) { return bytes >= kBulkPageBytes; }

std::size_t RoundedToPages(std::size_t bytes) { return (bytes + kBulkPageBytes - 1) & ~(kBulkPageBytes - 1); }

}  // namespace

void* AllocateBulk(std::size_t bytes) {
    assert(bytes > 0);
    if (!FromSystem(bytes)) {
        void* block = std::calloc(1, bytes);
        if (!block) throw std::bad_alloc();
        return block;
    }
    // Map one huge page more than needed and trim both ends to a 2 MiB boundary.
    const std::size_t length = RoundedToPages(bytes);
    void* mapped = ::mmap(nullptr, length + kBulkPageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto start = reinterpret_cast<std::uintptr_t>(mapped);
    std::uintptr_t aligned = (start + kBulkPageBytes - 1) & ~(std::uintptr_t{kBulkPageBytes} - 1);
    if (aligned > start) ::munmap(mapped, aligned - start);
    std::uintptr_t end = start + length + kBulkPageBytes;
    if (end > aligned + length) ::munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
    // Only advice: where huge pages are off the block simply takes 4 KiB pages.
    ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    fromSystem.fetch_add(length, std::memory_order_relaxed);
    return reinterpret_cast<void*>(aligned);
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

std::size_t BulkBytesFromSystem() { return fromSystem.load(std::memory_order_relaxed); }

}  // namespace quorvel
