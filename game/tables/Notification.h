#pragma once
// The texts of one kind of notification.

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/tables/Record.h"

namespace quorvel {

struct Notification : Record<Notification> {
    static constexpr std::string_view TypeName = "Notification";

    // Kind: 1 for a death, 2 for an ending.
    std::int32_t Num = 0;
    // Unused by the game.
    std::int32_t Image = 0;
    // Text ids of the alternative texts; one is picked at random.
    std::vector<std::int32_t> Content;

    template <class V>
    void Fields(V& v) {
        v("Num", Num);
        v("Image", Image);
        v("Content", Content);
    }
};

TableDictionary<Notification>& TableOf(const Notification*);

}  // namespace quorvel
