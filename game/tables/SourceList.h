#pragma once
// One picture of the picture list.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/tables/Record.h"

namespace quorvel {

struct SourceList : Record<SourceList> {
    static constexpr std::string_view TypeName = "SourceList";

    // Picture id.
    std::int32_t Num = 0;
    // Resource path of the picture, loaded unchanged.
    RecordText Image;

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("Image", Image);
    }
};

TableDictionary<SourceList>& TableOf(const SourceList*);

}  // namespace quorvel
