#pragma once
// One ending.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/tables/Record.h"

namespace quorvel {

struct End : Record<End> {
    static constexpr std::string_view TypeName = "End";

    // Ending id; also the text id of the screen's title.
    std::int32_t Num = 0;
    // Name of the ending picture, loaded as "History/{0}".
    RecordText Image;
    // Text id of the screen's text.
    std::int32_t Subtitle = 0;
    // Name of the music the screen plays.
    RecordText BGM;

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("Image", Image);
        v("Subtitle", Subtitle);
        v("BGM", BGM);
    }
};

TableDictionary<End>& TableOf(const End*);

}  // namespace quorvel
