#pragma once
// One death screen.

#include <cstdint>
#include <string_view>

#include "game/tables/Record.h"

namespace quorvel {

struct Death : Record<Death> {
    static constexpr std::string_view TypeName = "Death";

    // Death id; also the text id of the screen's title.
    std::int32_t Num = 0;
    // Text id of the subtitle.
    std::int32_t Subtitle = 0;
    // Story node the game restarts at.
    std::int32_t ResetIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("Subtitle", Subtitle);
        v("ResetIndex", ResetIndex);
    }
};

TableDictionary<Death>& TableOf(const Death*);

}  // namespace quorvel
