#pragma once
// One named parameter of the table set, in table form (the game reads the constants instead).

#include <cstdint>
#include <string>
#include <string_view>

#include "game/tables/Record.h"

namespace quorvel {

struct PR : Record<PR> {
    static constexpr std::string_view TypeName = "PR";

    // Key.
    std::int32_t Num = 0;
    // Name of the value's type.
    RecordText Type;
    // The parameter's name.
    RecordText Key;
    // The value written out.
    RecordText Value;
    // A note for authors.
    RecordText Comment;

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("Type", Type);
        v("Key", Key);
        v("Value", Value);
        v("Comment", Comment);
    }
};

TableDictionary<PR>& TableOf(const PR*);

}  // namespace quorvel
