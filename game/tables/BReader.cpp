/*
 * Supplies the defaults that record types hide with their own versions; the end-of-stream test
 * consumes no bytes.
 */
#include "game/tables/BReader.h"

#include "game/tables/BinaryReader.h"

namespace quorvel {

bool BReader::Read(BinaryReader* br) {
    if (!br) return false;
    const MemoryStream& stream = br->BaseStream();
    return stream.Position < stream.Length;
}

bool BReader::Regist() { return true; }

std::int32_t BReader::NUM() const { return 0; }

}  // namespace quorvel
