#pragma once
// One restart point of a route.

#include <cstdint>
#include <string_view>

#include "game/tables/Record.h"

namespace quorvel {

struct Checkpoint : Record<Checkpoint> {
    static constexpr std::string_view TypeName = "Checkpoint";

    // Checkpoint id; also the text id of its label.
    std::int32_t Num = 0;
    // Story node the game restarts at.
    std::int32_t ID = 0;
    // Reliability given to character 2.
    std::int32_t Stat_Ostrin = 0;
    // Reliability given to character 4.
    std::int32_t Stat_Tobin = 0;
    // Reliability given to character 3.
    std::int32_t Stat_Mirel = 0;
    // Reliability given to character 5.
    std::int32_t Stat_Veyla = 0;

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("ID", ID);
        v("Stat_Ostrin", Stat_Ostrin);
        v("Stat_Tobin", Stat_Tobin);
        v("Stat_Mirel", Stat_Mirel);
        v("Stat_Veyla", Stat_Veyla);
    }
};

TableDictionary<Checkpoint>& TableOf(const Checkpoint*);

}  // namespace quorvel
