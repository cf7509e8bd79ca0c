#pragma once
// Zero-filled memory for the large blocks of a loaded table. Blocks of 2 MiB and more
// are mapped straight from the system, which hands them out zero-filled and takes
// them back whole when they are freed; smaller blocks come from the heap.
//
// Huge pages were tried for these blocks and left out: on the shared test machine a
// huge page was often slow to get right after another process had freed a lot of
// memory (a first load took two to three times as long as with ordinary pages).

#include <cstddef>

namespace quorvel {

inline constexpr std::size_t kBulkSystemBytes = std::size_t{2} << 20;

// Zeroed memory of at least `bytes` bytes, aligned as malloc aligns; throws std::bad_alloc
// when there is none. `bytes` must not be 0.
void* AllocateBulk(std::size_t bytes);
// Frees a block of AllocateBulk, given the size it was asked for.
void FreeBulk(void* block, std::size_t bytes) noexcept;
// Asks for the pages of [start, start + bytes) of a block from the system at once, in
// one call instead of a page fault each, for the part of a block about to be filled.
// Only a request: where the system cannot, the pages come with their first use.
void PrefaultBulk(void* start, std::size_t bytes) noexcept;
// Gives the whole pages inside [start, start + bytes) of a block from the system back:
// they read as zeros again and take no memory until they are written. For the part of
// a block that was prefaulted ahead and is not used after all.
void ReleaseBulk(void* start, std::size_t bytes) noexcept;
// Bytes of the blocks taken from the system and not yet freed (the heap's are not
// counted), for measuring what loaded tables hold.
std::size_t BulkBytesFromSystem();

}  // namespace quorvel
