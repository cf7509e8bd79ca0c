#pragma once
// Zero-filled memory for the large blocks of a loaded table. Blocks of 2 MiB and more
// come straight from the system, aligned to 2 MiB and offered to the kernel as huge
// pages, so that filling a large table takes a page fault per 2 MiB instead of one per
// 4 KiB; smaller blocks come from the heap.

#include <cstddef>

namespace quorvel {

inline constexpr std::size_t kBulkPageBytes = std::size_t{2} << 20;

// Zeroed memory of at least `bytes` bytes, aligned as malloc aligns; throws std::bad_alloc
// when there is none. `bytes` must not be 0.
void* AllocateBulk(std::size_t bytes);
// Frees a block of AllocateBulk, given the size it was asked for.
void FreeBulk(void* block, std::size_t bytes) noexcept;
// Bytes of the blocks taken from the system and not yet freed (the heap's are not
// counted), for measuring what loaded tables hold.
std::size_t BulkBytesFromSystem();

}  // namespace quorvel
