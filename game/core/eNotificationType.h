#pragma once
// The kinds of in-game notification banner.

#include <cstdint>

namespace quorvel {

enum class eNotificationType : std::int32_t {
    STATCHANGED = 0,
    ONDEATH = 1,
    ONEND = 2,
    ACHIEVEMENTUNLOCKED = 3,
};

}  // namespace quorvel
