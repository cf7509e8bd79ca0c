/*
 * Turns a set of entries into the bytes of one save file and back. Encoding writes the header with
 * an empty length, then the tags, then fills in the length and adds the checksum. Decoding goes
 * from the outside in, through size, magic, reader version, length and checksum, and parses the
 * tags only when all of these hold.
 */
#include "engine/storage/SaveFileFormat.h"

#include <array>

#include "engine/core/Debug.h"
#include "engine/storage/Crc32.h"

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'Q', 'V', 'S', 'F'};
constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kChecksumSize = 4;

SaveResult<SaveEntries> Malformed(std::string reason) {
    return SaveStatus::Failure(SaveErrorCode::Malformed, std::move(reason));
}

}  // namespace

std::vector<std::uint8_t> EncodeSaveFile(const SaveEntries& entries) {
    // The 13 bytes per tag are two text lengths of 4, the kind byte and the value length of 4. A
    // single tag with key "ab", no type name and a 4-byte value makes 20 + 13 + 2 + 4 = 39 bytes.
    std::size_t size = kHeaderSize + 4 + kChecksumSize;
    for (const auto& [key, entry] : entries) size += 13 + key.size() + entry.TypeName.size() + entry.Bytes.size();
    SaveWriter w(size);
    for (std::uint8_t b : kMagic) w.UInt8(b);
    w.UInt16(kSaveFormatVersion);
    w.UInt16(kSaveFormatMinimumReader);
    // Holds the place of the body length, at offset 8 after the magic and two 16-bit versions.
    w.UInt32(0);
    w.UInt32(static_cast<std::uint32_t>(entries.size()));
    for (const auto& [key, entry] : entries) {
        w.Text(key);
        w.UInt8(static_cast<std::uint8_t>(entry.Kind));
        w.Text(entry.TypeName);
        w.UInt32(static_cast<std::uint32_t>(entry.Bytes.size()));
        w.Bytes(entry.Bytes);
    }
    w.PatchUInt32(8, static_cast<std::uint32_t>(w.Size() - kHeaderSize));
    // Must follow the patch above, since the checksum covers the header with its final length.
    w.UInt32(Crc32(w.Data()));
    return w.Take();
}

SaveResult<SaveEntries> DecodeSaveFile(std::span<const std::uint8_t> bytes) {
    // The reads below and the subtraction in the length check rely on these 16 bytes being there.
    if (bytes.size() < kHeaderSize + kChecksumSize) return Malformed(Str("only ", bytes.size(), " bytes"));
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) return Malformed("not a save file (wrong magic)");

    SaveReader header(bytes.subspan(4, kHeaderSize - 4));
    std::uint16_t version = header.UInt16();
    std::uint16_t minimumReader = header.UInt16();
    std::uint32_t bodyLength = header.UInt32();
    // Comes before the length and checksum checks, so a newer format is reported as Unsupported
    // even if it lays out the rest differently.
    if (minimumReader > kSaveFormatVersion) {
        return SaveStatus::Failure(SaveErrorCode::Unsupported,
                                   Str("written by format ", version, ", which needs a reader of format ", minimumReader,
                                       " or later; this build reads format ", kSaveFormatVersion));
    }
    if (bytes.size() - kHeaderSize - kChecksumSize != bodyLength) {
        return Malformed(Str("length ", bytes.size(), " does not match the ", bodyLength + kHeaderSize + kChecksumSize,
                             " bytes the header gives"));
    }
    std::size_t checked = kHeaderSize + bodyLength;
    SaveReader trailer(bytes.subspan(checked));
    std::uint32_t stored = trailer.UInt32();
    if (Crc32(bytes.first(checked)) != stored) return Malformed("checksum mismatch");

    SaveReader body(bytes.subspan(kHeaderSize, bodyLength));
    SaveEntries entries;
    std::uint32_t count = body.Count(13);
    for (std::uint32_t i = 0; i < count && !body.Failed(); ++i) {
        std::string key = body.Text();
        std::uint8_t kind = body.UInt8();
        SaveEntry entry;
        entry.TypeName = body.Text();
        auto value = body.Bytes(body.Count(1));
        // Tested before the kind, so a tag cut short is reported as running past the end and not
        // as an unknown kind.
        if (body.Failed()) break;
        if (!IsSaveKind(kind)) return Malformed(Str("tag \"", key, "\" has unknown kind ", int(kind)));
        entry.Kind = static_cast<SaveKind>(kind);
        entry.Bytes.assign(value.begin(), value.end());
        if (!entries.emplace(std::move(key), std::move(entry)).second) return Malformed("a tag appears twice");
    }
    if (body.Failed()) return Malformed("the tags run past the end of the body");
    if (!body.AtEnd()) return Malformed("bytes left after the last tag");
    return entries;
}

}  // namespace engine
