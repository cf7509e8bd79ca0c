#pragma once
// One route of the timeline.

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/tables/Record.h"

namespace quorvel {

struct Route : Record<Route> {
    static constexpr std::string_view TypeName = "Route";

    // Route id; also the text id of its chat-log label.
    std::int32_t Num = 0;
    // Checkpoint ids in the order they are shown.
    std::vector<std::int32_t> Arr_Checkpoint;

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("Arr_Checkpoint", Arr_Checkpoint);
    }
};

TableDictionary<Route>& TableOf(const Route*);

}  // namespace quorvel
