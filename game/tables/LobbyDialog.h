#pragma once
// The lobby's title texts for a chapter.

#include <cstdint>
#include <string_view>

#include "game/tables/Record.h"

namespace quorvel {

struct LobbyDialog : Record<LobbyDialog> {
    static constexpr std::string_view TypeName = "LobbyDialog";

    // Day index of the chapter.
    std::int32_t Num = 0;
    // Text id of the title.
    std::int32_t Title = 0;
    // Text id of the subtitle.
    std::int32_t Subtitle = 0;

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("Title", Title);
        v("Subtitle", Subtitle);
    }
};

TableDictionary<LobbyDialog>& TableOf(const LobbyDialog*);

}  // namespace quorvel
