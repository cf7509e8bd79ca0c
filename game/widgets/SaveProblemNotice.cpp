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

struct Told {
    std::vector<std::int32_t> Pending;
    // Writes are failing and the player was told.
    bool Failing = false;
    std::set<std::string> DamagedFiles;
    bool Newer = false;
};

Told& State() {
    static Told told;
    return told;
}

}  // namespace

void SaveProblemNotice::Listen() {
    State() = {};
    GameData::Store().SetListener(Hear);
}

void SaveProblemNotice::Hear(const engine::SaveNotice& notice) {
    Told& told = State();
    switch (notice.Kind) {
        case engine::SaveNoticeKind::WriteSucceeded: told.Failing = false; return;
        case engine::SaveNoticeKind::WriteFailed:
            if (told.Failing) return;
            told.Failing = true;
            told.Pending.push_back(NotSavedText);
            return;
        case engine::SaveNoticeKind::RestoredFromBackup:
        case engine::SaveNoticeKind::DamagedWithoutCopy:
            if (!told.DamagedFiles.insert(notice.File).second) return;
            told.Pending.push_back(notice.Kind == engine::SaveNoticeKind::RestoredFromBackup ? RestoredText : LostText);
            return;
        case engine::SaveNoticeKind::NewerFormat:
            if (told.Newer) return;
            told.Newer = true;
            told.Pending.push_back(NewerText);
            return;
    }
}

const std::vector<std::int32_t>& SaveProblemNotice::Pending() { return State().Pending; }

void SaveProblemNotice::Update() {
    Told& told = State();
    if (told.Pending.empty() || open_ || !LanguageManager::Instance) return;
    std::int32_t text = told.Pending.front();
    auto close = std::make_shared<OnESCAction>();
    PopupAction ok = [close] {
        if (*close) (*close)();
    };
    const LanguageManager& texts = *LanguageManager::Instance;
    UISingleButtonMessage* popup = OpenPopup<UISingleButtonMessage>(
        GetEngine(), &GetGameObject(), {texts.GetContent(text), texts.GetContent(OkText), ok});
    if (!popup) return;
    told.Pending.erase(told.Pending.begin());
    open_ = popup;
    *close = MakePopupCloseHandler(*popup);
    // The back key closes it through the scene's root, or the root this notice sits
    // under when there is no scene.
    RootUIController* root = ActiveSceneRoot(GetEngine());
    if (!root) root = GetGameObject().GetComponent<RootUIController>();
    if (root && root->OnESCActionStack) root->OnESCActionStack->push(*close);
}

}  // namespace quorvel
