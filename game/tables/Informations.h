#pragma once
// One piece of character information the story can unlock.

#include <cstdint>
#include <string_view>

#include "game/tables/Record.h"

namespace quorvel {

struct Informations : Record<Informations> {
    static constexpr std::string_view TypeName = "Informations";

    // Information id.
    std::int32_t Num = 0;
    // Text id of the information.
    std::int32_t Content = 0;
    // 0: an ordinary entry, which may carry a picture; else highlighted, without picture.
    std::int32_t Type = 0;
    // Picture id, 0 for none; used only when Type is 0.
    std::int32_t Image = 0;

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("Content", Content);
        v("Type", Type);
        v("Image", Image);
    }
};

TableDictionary<Informations>& TableOf(const Informations*);

}  // namespace quorvel
