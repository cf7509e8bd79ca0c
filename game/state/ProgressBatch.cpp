/*
 * Collects writes to the save under SaveLayout's tags and hands them to the store in a single
 * Commit. Each builder method queues its part in batch_ and returns the same object, so calls
 * chain; CurrentRoute and UnlockRoute also queue a callback in announcements_. Memory must already
 * hold the values to be saved when GameData or OnChapterStart is called, since both take them from
 * GameData's static state.
 */
#include "game/state/ProgressBatch.h"

#include "engine/core/Debug.h"
#include "game/state/GameData.h"
#include "game/state/SaveLayout.h"

namespace quorvel {

using SaveLayout::Tagged;

ProgressBatch& ProgressBatch::GameData() {
    // The leading :: is needed because inside this class GameData names the member function, which
    // hides the class.
    batch_.Save(Tagged(SaveLayout::GameData, "ID"), ::quorvel::GameData::Data_ID());
    batch_.Save(Tagged(SaveLayout::GameData, "Character"), ::quorvel::GameData::Data_Character);
    batch_.Save(Tagged(SaveLayout::GameData, "EventLog"), ::quorvel::GameData::Data_EventLog);
    return *this;
}

ProgressBatch& ProgressBatch::OnChapterStart() {
    batch_.Save(Tagged(SaveLayout::OnChapterStart, "Character"), ::quorvel::GameData::Data_Character);
    batch_.Save(Tagged(SaveLayout::OnChapterStart, "EventLog"), ::quorvel::GameData::Data_EventLog);
    return *this;
}

ProgressBatch& ProgressBatch::ChatData(std::int32_t ID, const std::vector<GameChatData::Data>& DATA) {
    batch_.Save(Tagged(SaveLayout::ChatData, ID), DATA);
    return *this;
}

ProgressBatch& ProgressBatch::DeleteChatData(std::int32_t ID) {
    batch_.Delete(Tagged(SaveLayout::ChatData, ID));
    return *this;
}

ProgressBatch& ProgressBatch::GameComplete(bool value) {
    batch_.Save(Tagged(SaveLayout::Data, "GameComplete"), value);
    return *this;
}

ProgressBatch& ProgressBatch::CurrentRoute(std::int32_t ID) {
    batch_.Save(Tagged(SaveLayout::GameData, "CurrentRoute"), ID);
    // The hook is looked up when Commit runs the callback, not when it is queued; an unset hook is
    // skipped.
    announcements_.push_back([] {
        if (::quorvel::GameData::Hooks.CurrentRouteChanged) ::quorvel::GameData::Hooks.CurrentRouteChanged();
    });
    return *this;
}

ProgressBatch& ProgressBatch::Music(const std::string& value) {
    batch_.Save(Tagged(SaveLayout::Data, "Music"), value);
    return *this;
}

ProgressBatch& ProgressBatch::UnlockRoute(std::int32_t ID) {
    batch_.Save(Tagged(SaveLayout::Route, ID), true);
    // ID is captured by value because the callback runs after this call has returned.
    announcements_.push_back([ID] {
        if (::quorvel::GameData::ReportRouteUnlock) ::quorvel::GameData::ReportRouteUnlock(ID);
        if (::quorvel::GameData::Hooks.RouteUnlocked) ::quorvel::GameData::Hooks.RouteUnlocked();
    });
    return *this;
}

bool ProgressBatch::Commit(std::string_view what) {
    auto status = ::quorvel::GameData::Store().Commit(batch_);
    if (!status) engine::Debug::LogError(engine::Str("GameData: cannot save ", what, ": ", status.Message()));
    for (const auto& announce : announcements_) announce();
    return status.Ok();
}

}  // namespace quorvel
