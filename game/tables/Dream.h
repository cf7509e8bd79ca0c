#pragma once
// One dream, the screen that closes a chapter.

#include <cstdint>
#include <string_view>

#include "game/tables/Record.h"

namespace quorvel {

struct Dream : Record<Dream> {
    static constexpr std::string_view TypeName = "Dream";

    // Dream id; also the text id of the screen's title.
    std::int32_t Num = 0;
    // Picture id of the screen's picture.
    std::int32_t Image = 0;
    // Text id of the screen's text.
    std::int32_t Subtitle = 0;
    // Story node the story continues at.
    std::int32_t ResetIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("Image", Image);
        v("Subtitle", Subtitle);
        v("ResetIndex", ResetIndex);
    }
};

TableDictionary<Dream>& TableOf(const Dream*);

}  // namespace quorvel
