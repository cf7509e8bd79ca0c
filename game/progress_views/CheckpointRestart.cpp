/*
 * Takes the progress back to a checkpoint and reloads the game scene from it. Restart refuses
 * while a scene change is under way, then has Rewind check the checkpoint, change the progress in
 * memory and commit it. Only after a successful commit are the scene roots held and the
 * LoadCheckpoint routine started. running_ is set while that routine runs and turns away a second
 * restart.
 */
#include "game/progress_views/CheckpointRestart.h"

#include <utility>

#include "engine/core/Debug.h"
#include "game/core/PluginController.h"
#include "game/core/SuperManager.h"
#include "game/core/SceneRoots.h"
#include "game/core/StoryScreenCommon.h"
#include "game/state/GameData.h"
#include "game/state/ProgressBatch.h"
#include "game/tables/Table.h"

namespace quorvel {
namespace {

using engine::Debug;
using engine::Str;

// Clears the running flag when the scene change ends or its routine is dropped.
struct RunningGuard {
    bool& flag;
    explicit RunningGuard(bool& f) : flag(f) { flag = true; }
    ~RunningGuard() { flag = false; }
    // A copy would clear the flag when it died, while the original still guards the scene change.
    RunningGuard(const RunningGuard&) = delete;
    RunningGuard& operator=(const RunningGuard&) = delete;
};

}  // namespace

bool CheckpointRestart::CanRestart(std::int32_t checkpoint) {
    const Checkpoint* record = Table::Checkpoint.Find(checkpoint);
    if (!record) {
        Debug::LogError(Str("Checkpoint restart: no checkpoint ", checkpoint));
        return false;
    }
    // record->ID is the start node, a key of the chat table, and not the checkpoint's own number.
    if (!Table::ChatData.Find(record->ID)) {
        Debug::LogError(Str("Checkpoint restart: checkpoint ", checkpoint, " starts at node ", record->ID,
                            ", which the story does not have"));
        return false;
    }
    return true;
}

bool CheckpointRestart::Rewind(std::int32_t route, std::int32_t checkpoint) {
    if (!CanRestart(checkpoint)) return false;
    // Outside a running game the save is the progress; memory may hold defaults.
    if (!GameSceneRoot::Instance) GameData::LoadData_GameData();
    // Copies for the rollback, taken after the load so that outside the game scene they hold the
    // saved game.
    const std::int32_t node = GameData::Data_ID();
    auto characters = GameData::Data_Character;
    auto events = GameData::Data_EventLog;

    // The batch writes the node, characters and events from memory, so memory changes first and is
    // put back if the commit fails.
    GameData::Data_ID(Table::Checkpoint[checkpoint].ID);
    GameData::SetReliability(checkpoint);
    GameData::ResetEventLog();
    const bool saved = ProgressBatch()
                           .DeleteChatData(0)
                           .CurrentRoute(route)
                           .GameData()
                           .OnChapterStart()
                           .Commit(Str("the restart from checkpoint ", checkpoint));
    if (!saved) {
        GameData::Data_ID(node);
        GameData::Data_Character = std::move(characters);
        GameData::Data_EventLog = std::move(events);
        return false;
    }
    PluginController::LogEvent_GoToCheckpoint(checkpoint);
    return true;
}

bool CheckpointRestart::Restart(std::int32_t route, std::int32_t checkpoint, eTransitionType transition) {
    if (running_ || LobbySceneRoot::Leaving()) {
        Debug::LogWarning(Str("Checkpoint restart: a scene change is under way; checkpoint ", checkpoint, " is ignored"));
        return false;
    }
    // Looked up before Rewind, so the save is not rewritten when no scene change could follow.
    SuperManager* root = SuperManager::Instance.Get();
    if (!root) {
        Debug::LogError("Checkpoint restart: no application root to change the scene with");
        return false;
    }
    if (!Rewind(route, checkpoint)) return false;
    if (GameSceneRoot* scene = GameSceneRoot::Instance.Get()) scene->HoldForSceneChange();
    if (LobbySceneRoot* lobby = LobbySceneRoot::Instance.Get()) lobby->HoldForSceneChange();
    root->StartRoutine(LoadCheckpoint(transition));
    return true;
}

engine::Routine CheckpointRestart::LoadCheckpoint(eTransitionType transition) {
    RunningGuard guard(running_);
    engine::Ref<SuperManager> root = SuperManager::Instance;
    if (!root) co_return;
    co_await root->TransitionController.FadeOut(transition);
    co_await LoadSceneAndSetup(root, kStoryGameScene);
}

}  // namespace quorvel
