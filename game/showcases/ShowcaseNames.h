#pragma once
// The names `--dev-show` takes, in the order its usage lists them; Showcases.h says
// what each shows. Header-only, so the command line can check a name without the game.

#include <algorithm>
#include <array>
#include <string_view>

namespace quorvel {

inline constexpr std::array<std::string_view, 21> kShowcaseNames = {
    "banner",  "popup",        "death",           "dream",     "credits", "chat",     "prologue",
    "timeline", "checkpoints", "checkpoint-popup", "chat-log", "lobby",   "history",  "achievements",
    "history-picture", "followers", "profile", "settings", "settings-languages",
    "settings-credits", "settings-transfer"};

inline bool IsShowcaseName(std::string_view name) {
    return std::find(kShowcaseNames.begin(), kShowcaseNames.end(), name) != kShowcaseNames.end();
}

}  // namespace quorvel
