#pragma once
// Which tab viewport of the game scene is shown. The values are the left-to-right order
// of the tabs: a viewport with a higher value lies to the right.

#include <cstdint>

namespace quorvel {

enum class eSelectedViewportType : std::int32_t {
    NONE = 0,
    CHATVIEW = 1,
    TIMELINEVIEW = 2,
    FOLLOWERVIEW = 3,
    // Spelled as the game has always spelled it.
    SETTINTGVIEW = 4,
};

}  // namespace quorvel
