#pragma once
// The prologue screen of a chapter.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/tables/Record.h"

namespace quorvel {

struct Prologue : Record<Prologue> {
    static constexpr std::string_view TypeName = "Prologue";

    // Day index of the chapter.
    std::int32_t Num = 0;
    // Picture id of the prologue picture.
    std::int32_t Image = 0;
    // Name of the chapter's music.
    RecordText BGM;
    // Unused by the game.
    std::int32_t StartID = 0;

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("Image", Image);
        v("BGM", BGM);
        v("StartID", StartID);
    }
};

TableDictionary<Prologue>& TableOf(const Prologue*);

}  // namespace quorvel
