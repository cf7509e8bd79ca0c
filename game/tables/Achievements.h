#pragma once
// One achievement: its picture and the description shown in the picture viewer; the key is also the text id of its title.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/tables/Record.h"

namespace quorvel {

struct Achievements : Record<Achievements> {
    static constexpr std::string_view TypeName = "Achievements";

    // Achievement id; also the text id of its title.
    std::int32_t Num = 0;
    // Picture id (a SourceList key).
    std::int32_t Image_Code = 0;
    // The platform's code for the achievement.
    RecordText Code_Android;
    // Text id of the description.
    std::int32_t RelatedDataID = 0;

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("Image_Code", Image_Code);
        v("Code_Android", Code_Android);
        v("RelatedDataID", RelatedDataID);
    }
};

TableDictionary<Achievements>& TableOf(const Achievements*);

}  // namespace quorvel
