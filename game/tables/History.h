#pragma once
// One history entry.

#include <cstdint>
#include <string_view>

#include "game/tables/Record.h"

namespace quorvel {

struct History : Record<History> {
    static constexpr std::string_view TypeName = "History";

    // History id; also the text id of its title.
    std::int32_t Num = 0;
    // Picture id of its picture.
    std::int32_t Image_Code = 0;
    // Text id of the description.
    std::int32_t RelatedDataID = 0;

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("Image_Code", Image_Code);
        v("RelatedDataID", RelatedDataID);
    }
};

TableDictionary<History>& TableOf(const History*);

}  // namespace quorvel
