#pragma once
// Shared behaviour of the registered record types. A record type derives from
// Record<Itself>, has a 32-bit key `Num`, lists its fields in Fields(visitor), and
// declares `TableDictionary<Itself>& TableOf(const Itself*)`, its registry dictionary.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "game/tables/BReader.h"
#include "game/tables/BinaryReader.h"
#include "game/tables/FieldReader.h"
#include "game/tables/TableDictionary.h"

namespace quorvel {

template <class Derived>
class Record : public BReader {
public:
    bool Read(BinaryReader* br) { return ReadFields(br, nullptr); }

    // Read with the texts kept in an arena (the record's dictionary's, for a record
    // read in place there), or owned by the record when there is none.
    bool ReadFields(BinaryReader* br, TextArena* texts) {
        // As BReader::Read: nothing to read without a reader or past the end.
        if (!br || br->BaseStream().Position >= br->BaseStream().Length) return false;
        FieldReader reader(*br, FloatDefaults<Derived>(), texts);
        Self().Fields(reader);
        if (br->Failed()) return false;
        for (const std::string& note : reader.Notes()) {
            engine::Debug::LogWarning(engine::Str(Derived::TypeName, " : record ", Self().Num, ", ", note));
        }
        return true;
    }

    bool Regist() {
        auto& dictionary = TableOf(static_cast<const Derived*>(nullptr));
        return dictionary.TryAdd(Self().Num, std::move(Self()));
    }

    std::int32_t NUM() const { return static_cast<const Derived&>(*this).Num; }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};

}  // namespace quorvel
