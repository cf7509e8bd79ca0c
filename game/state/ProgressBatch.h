#pragma once
// Progress writes that belong together, committed at once: a chapter's end, a death,
// a restart from a checkpoint, a legacy file's conversion. After Commit the save holds
// all of them or none, whatever failed or was killed on the way (engine::SaveBatch).
//
//   ProgressBatch().GameData().ChatData(route, lines).DeleteChatData(0).Commit("the chapter's end");

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SaveBatch.h"
#include "game/state/GameChatData.h"

namespace quorvel {

class ProgressBatch {
public:
    // The node, the characters and the event log from memory (what SaveData_GameData saves).
    ProgressBatch& GameData();
    // The chapter-start snapshot of characters and event log from memory.
    ProgressBatch& OnChapterStart();
    // The lines at "Data_ChatData.txt?tag={ID}".
    ProgressBatch& ChatData(std::int32_t ID, const std::vector<GameChatData::Data>& DATA);
    // Removes "Data_ChatData.txt?tag={ID}" if present.
    ProgressBatch& DeleteChatData(std::int32_t ID);
    // The completion flag.
    ProgressBatch& GameComplete(bool value);
    // The current route; announced after the commit (Hooks.CurrentRouteChanged).
    ProgressBatch& CurrentRoute(std::int32_t ID);
    // The saved music name.
    ProgressBatch& Music(const std::string& value);
    // A route unlocked; after the commit it sends its analytics event and is announced
    // (Hooks.RouteUnlocked), as GameData::UnlockRoute does.
    ProgressBatch& UnlockRoute(std::int32_t ID);
    // Any other value, by identifier.
    template <class T>
    ProgressBatch& Value(std::string_view identifier, const T& value) {
        batch_.Save(identifier, value);
        return *this;
    }

    // Writes everything, then runs the announcements; false (logged with what) when the
    // save library refused or failed it, which then changed nothing on disk.
    bool Commit(std::string_view what);

private:
    engine::SaveBatch batch_;
    std::vector<std::function<void()>> announcements_;
};

}  // namespace quorvel
