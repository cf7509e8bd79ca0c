/*
 * Turns save trouble into popups for the player. Hear and Tell put text ids into one queue shared
 * by all notices, holding back repeats, and Update takes them out one at a time, each into a
 * single-button popup. Listen connects Hear to the game data store and starts again from an empty
 * queue.
 */
#include "game/widgets/SaveProblemNotice.h"

#include <memory>
#include <set>
#include <string>

#include "game/core/RootUIController.h"
#include "game/localisation/LanguageManager.h"
#include "game/state/GameData.h"
#include "game/widgets/PopupOpener.h"
#include "game/widgets/UISingleButtonMessage.h"

namespace quorvel {
namespace {

// Entry i of Pending and of PendingFiles describes the same message, so both are pushed and erased
// together.
struct Told {
    std::vector<std::int32_t> Pending;
    // The file each waiting message is about; empty for none.
    std::vector<std::string> PendingFiles;
    // Writes are failing and the player was told.
    bool Failing = false;
    // Files stay here after their message was shown, which keeps Hear silent about them until
    // Listen resets the state.
    std::set<std::string> DamagedFiles;
    bool Newer = false;
};

Told& State() {
    static Told told;
    return told;
}

void Queue(Told& told, std::int32_t text, std::string file) {
    told.Pending.push_back(text);
    told.PendingFiles.push_back(std::move(file));
}

}  // namespace

void SaveProblemNotice::Listen() {
    State() = {};
    GameData::Store().SetListener(Hear);
}

void SaveProblemNotice::Hear(const engine::SaveNotice& notice) {
    Told& told = State();
    switch (notice.Kind) {
        // Rearms the failure message: fail, fail, succeed, fail queues it twice, not three times.
        case engine::SaveNoticeKind::WriteSucceeded: told.Failing = false; return;
        case engine::SaveNoticeKind::WriteFailed:
            if (told.Failing) return;
            told.Failing = true;
            Queue(told, NotSavedText, {});
            return;
        case engine::SaveNoticeKind::RestoredFromBackup:
        case engine::SaveNoticeKind::DamagedWithoutCopy:
        case engine::SaveNoticeKind::UnreadableValue:
            // insert gives false for a file already there, so the first of these three kinds
            // decides the message.
            if (!told.DamagedFiles.insert(notice.File).second) return;
            Queue(told,
                  notice.Kind == engine::SaveNoticeKind::RestoredFromBackup ? RestoredText
                  : notice.Kind == engine::SaveNoticeKind::DamagedWithoutCopy ? LostText
                                                                              : UnreadableText,
                  notice.File);
            return;
        case engine::SaveNoticeKind::NewerFormat:
            if (told.Newer) return;
            told.Newer = true;
            Queue(told, NewerText, {});
            return;
    }
}

void SaveProblemNotice::Tell(std::int32_t text, std::string_view file) {
    Told& told = State();
    told.DamagedFiles.insert(std::string(file));
    for (std::size_t i = 0; i < told.Pending.size(); ++i) {
        if (told.PendingFiles[i] == file) {
            // Takes over the waiting message's place in the queue, so that one file does not bring
            // two popups in a row.
            told.Pending[i] = text;
            return;
        }
    }
    Queue(told, text, std::string(file));
}

const std::vector<std::int32_t>& SaveProblemNotice::Pending() { return State().Pending; }

void SaveProblemNotice::Update() {
    Told& told = State();
    if (told.Pending.empty() || open_ || !LanguageManager::Instance) return;
    std::int32_t text = told.Pending.front();
    // Filled once the popup exists, since the button action has to be made earlier.
    auto close = std::make_shared<OnESCAction>();
    PopupAction ok = [close] {
        if (*close) (*close)();
    };
    const LanguageManager& texts = *LanguageManager::Instance;
    UISingleButtonMessage* popup = OpenPopup<UISingleButtonMessage>(
        GetEngine(), &GetGameObject(), {texts.GetContent(text), texts.GetContent(OkText), ok});
    // The message is still queued here, so a popup that fails to open is tried again at the next
    // Update.
    if (!popup) return;
    told.Pending.erase(told.Pending.begin());
    told.PendingFiles.erase(told.PendingFiles.begin());
    open_ = popup;
    *close = MakePopupCloseHandler(*popup);
    // The back key closes it through the scene's root, or the root this notice sits
    // under when there is no scene.
    RootUIController* root = ActiveSceneRoot(GetEngine());
    if (!root) root = GetGameObject().GetComponent<RootUIController>();
    if (root && root->OnESCActionStack) root->OnESCActionStack->push(*close);
}

}  // namespace quorvel
