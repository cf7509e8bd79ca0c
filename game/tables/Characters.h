#pragma once
// One story character.

#include <cstdint>
#include <string_view>

#include "game/tables/Record.h"

namespace quorvel {

struct Characters : Record<Characters> {
    static constexpr std::string_view TypeName = "Characters";

    // Character id, 1 to the number of characters.
    std::int32_t Num = 0;
    // Text id of the name.
    std::int32_t Name = 0;
    // Picture id of the portrait.
    std::int32_t Thumbnail = 0;
    // Picture id of the profile's wall picture.
    std::int32_t Background = 0;

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("Name", Name);
        v("Thumbnail", Thumbnail);
        v("Background", Background);
    }
};

TableDictionary<Characters>& TableOf(const Characters*);

}  // namespace quorvel
