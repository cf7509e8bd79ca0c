#pragma once
// Restarting the story from a checkpoint: the rewind of the progress to the checkpoint
// and the scene change that follows, shared by the route content view and the lobby's
// checkpoint panel.
//
// The rewind writes, in one commit, the removal of the running conversation
// ("Data_ChatData.txt?tag=0"), the route made current, and the node, characters and
// event log of the checkpoint (its start node, characters 2 to 5 at its stored
// reliabilities, an empty event log), which are also the new chapter-start snapshot: a
// death after a restart from the middle of a chapter returns to the chapter's start
// with what the checkpoint set, never with the characters and events of whatever
// chapter was played before. A failed or killed commit leaves the save as it was
// before the rewind; unlocked routes, history, achievements, characters' unlocks and
// information, the completion flag and the archived chat logs are never touched.

#include <cstdint>

#include "engine/routine/Routine.h"
#include "game/core/eTransitionType.h"

namespace quorvel {

class CheckpointRestart {
public:
    CheckpointRestart() = delete;

    // Whether the checkpoint can be restarted from: its record and its start node exist
    // (a refusal is logged).
    static bool CanRestart(std::int32_t checkpoint);
    // Rewinds the progress to the checkpoint on the route and sends the checkpoint
    // analytics event. Outside the game scene the saved progress is loaded first (memory
    // there holds no game). False, with memory and the save as they were, when the
    // checkpoint is refused or the commit failed.
    static bool Rewind(std::int32_t route, std::int32_t checkpoint);
    // Rewind, then on the application root: the fade-out of the transition, the game
    // scene loaded afresh and set up. In the game scene the running game stops saving
    // and holds still until the scene goes. False when nothing started: a restart is
    // already under way, or the rewind failed.
    static bool Restart(std::int32_t route, std::int32_t checkpoint, eTransitionType transition);
    // Whether a restart's scene change is under way.
    static bool Running() { return running_; }

private:
    static engine::Routine LoadCheckpoint(eTransitionType transition);

    static inline bool running_ = false;
};

}  // namespace quorvel
