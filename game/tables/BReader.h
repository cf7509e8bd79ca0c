#pragma once
// The base of every table record: read the record's fields from a binary reader,
// register it in the table registry under its key, and tell that key.

#include <cstdint>

namespace quorvel {

class BinaryReader;

class BReader {
public:
    virtual ~BReader() = default;

    // False when there is no reader or no byte left; a record type calls this first
    // and then reads its fields. False from a record also means "stop this file".
    virtual bool Read(BinaryReader* br);
    // Adds the record to its dictionary; false, adding nothing, when the key is taken.
    // The base registers nothing and returns true.
    virtual bool Regist();
    // The record's key; 0 for the base.
    virtual std::int32_t NUM() const;
};

}  // namespace quorvel
