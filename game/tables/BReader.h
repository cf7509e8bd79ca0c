#pragma once
// The base of every table record: read the record's fields from a binary reader,
// register it in the table registry under its key, and tell that key. Each record
// type hides these with its own (Record<Derived>); nothing calls them through the
// base, so records carry no table of virtual functions (8 bytes less each, for the
// hundreds of thousands a story loads).

#include <cstdint>

namespace quorvel {

class BinaryReader;

class BReader {
public:
    // False when there is no reader or no byte left; a record type calls this first
    // and then reads its fields. False from a record also means "stop this file".
    bool Read(BinaryReader* br);
    // Adds the record to its dictionary; false, adding nothing, when the key is taken.
    // The base registers nothing and returns true.
    bool Regist();
    // The record's key; 0 for the base.
    std::int32_t NUM() const;
};

}  // namespace quorvel
