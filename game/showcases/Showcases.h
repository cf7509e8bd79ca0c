#pragma once
// Development aids for screenshots (`--dev-show NAME`): each puts the game in a state
// worth a picture through its own screens and buttons, then leaves it alone. Not part
// of the game's own flow.
//
//   banner, popup                  a reliability banner over chapter 1's conversation,
//                                  or the quit question the lobby's back key asks
//   death, dream, credits          the first death, the first dream (tapped to its
//                                  text) or the first ending (tapped to its credits)
//   chat, prologue                 the opening resumed at a message, or from its start
//   timeline, checkpoints,         chapter 1's timeline tab, route 1010's content view,
//   checkpoint-popup, chat-log     its checkpoint's confirmation, route 1000's chat log
//   lobby, history, achievements,  a player who has finished once: the lobby, its
//   history-picture                grids, a history picture turned to its text
//   followers, profile             chapter 1's follower tab, Tobin's profile
//   settings, settings-languages   chapter 1's settings tab, its language list
//   settings-credits               the credits over that tab
//   settings-transfer              the settings tab's transfer code field, a code typed

#include <string_view>

#include "engine/core/Engine.h"

namespace quorvel {

// Starts the showcase of the name; false for a name that is none.
bool StartShowcase(engine::Engine& engine, std::string_view name);

}  // namespace quorvel
