#pragma once
// One line of the credits.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/tables/Record.h"

namespace quorvel {

struct Credit : Record<Credit> {
    static constexpr std::string_view TypeName = "Credit";

    // Position of the line, from 0.
    std::int32_t Num = 0;
    // Index of the cell template the line is drawn with.
    std::int32_t Type_Node = 0;
    // The line itself, shown unchanged.
    RecordText Content;

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("Type_Node", Type_Node);
        v("Content", Content);
    }
};

TableDictionary<Credit>& TableOf(const Credit*);

}  // namespace quorvel
