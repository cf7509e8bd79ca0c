#pragma once
// Reads a record's fields in their declared order. Record types list their fields
// once, in a Fields(visitor) member; this visitor, the table tools' writers and the
// JSON dump all walk that one list, so the file order cannot drift between them.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Debug.h"
#include "game/tables/BinaryReader.h"
#include "game/tables/EnumNames.h"

namespace quorvel {

class FieldReader {
public:
    explicit FieldReader(BinaryReader& reader) : reader_(reader) {}

    void operator()(std::string_view, std::int32_t& value) { value = reader_.ReadInt32(); }
    template <class E>
    void operator()(std::string_view, std::int32_t& value, NamedBy<E>) { value = reader_.ReadInt32(); }
    void operator()(std::string_view, float& value) { value = reader_.ReadSingle(); }
    void operator()(std::string_view, std::string& value) { reader_.ReadString(value); }
    void operator()(std::string_view, std::vector<std::int32_t>& value) { value = reader_.ReadInt32List(); }

    // An enumeration stored as the enumerator's name.
    template <class E>
        requires std::is_enum_v<E>
    void operator()(std::string_view field, E& value) {
        reader_.ReadString(scratch_);
        if (reader_.Failed()) return;
        if (auto parsed = ParseEnum<E>(scratch_)) {
            value = *parsed;
        } else {
            reader_.Fail(ReadError::BadEnumerator,
                         engine::Str(field, " \"", scratch_, "\" names no ", EnumTraits<E>::TypeName));
        }
    }

private:
    BinaryReader& reader_;
    std::string scratch_;
};

}  // namespace quorvel
