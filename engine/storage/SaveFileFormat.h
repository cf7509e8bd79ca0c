#pragma once
// The byte layout of a save file, the same for the tagged save files and the
// preferences file. Little-endian throughout:
//
//   "QVSF"                      magic, 4 bytes
//   u16 format version          the format that wrote the file
//   u16 minimum reader version  the oldest format able to read it
//   u32 body length
//   body:  u32 tag count, then per tag in key order:
//          text key, u8 kind, text record type name ("" unless a record kind),
//          u32 value length, value bytes
//   u32 CRC-32 of every byte before it
//
// A file is accepted only whole: right magic, a minimum reader version this build
// meets, the exact length, the checksum, and a body that parses to its last byte.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/SaveCodec.h"
#include "engine/storage/SaveResult.h"

namespace engine {

// The tags of one file by key.
using SaveEntries = std::map<std::string, SaveEntry, std::less<>>;

inline constexpr std::uint16_t kSaveFormatVersion = 1;
inline constexpr std::uint16_t kSaveFormatMinimumReader = 1;

// The complete bytes of a file holding the entries.
std::vector<std::uint8_t> EncodeSaveFile(const SaveEntries& entries);

// The entries of a file, or why the bytes are not one: Malformed (with the first fault
// found) or Unsupported (a newer format; the message names both versions).
SaveResult<SaveEntries> DecodeSaveFile(std::span<const std::uint8_t> bytes);

}  // namespace engine
