#pragma once
// CRC-32 (the IEEE polynomial, reflected, as zip and PNG use it). Save files carry it
// to detect accidental damage: truncation, zeroed blocks, flipped bits.

#include <cstdint>
#include <span>

namespace engine {

// The checksum of the bytes; pass a previous result as seed to continue over more bytes.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t seed = 0);

}  // namespace engine
