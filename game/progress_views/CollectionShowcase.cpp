/*
 * Drives the game by itself to one chosen screen and then removes its own object. The runner first
 * waits in the loading screen, where Enter fills and saves the progress and sends the touch. It
 * then waits for the lobby or game scene to be set up and, on a clock started at that moment, runs
 * up to three timed steps that press the game's own buttons or call its views. A showcase that
 * needs fewer steps calls Done early.
 */
#include "game/progress_views/CollectionShowcase.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/NotificationController.h"
#include "game/localisation/LanguageManager.h"
#include "game/progress_views/ContentViewerUIController.h"
#include "game/progress_views/HistoryViewUIController.h"
#include "game/progress_views/ProfileViewUIController.h"
#include "game/scenes/GameSceneUIController.h"
#include "game/scenes/LoadingSceneUIController.h"
#include "game/scenes/LobbySceneUIController.h"
#include "game/scenes/UITabBarView.h"
#include "game/state/GameData.h"
#include "game/tables/Table.h"
#include "game/widgets/UIButtonView.h"
#include "game/widgets/UIElement_Button.h"

namespace quorvel {
namespace {

// The first node of chapter 1 opens the lobby; a later one resumes the conversation.
constexpr std::int32_t kLobbyNode = 20000100;
constexpr std::int32_t kChapterOneNode = 20000105;
// Seconds after the scene's set-up: the lobby's opening sequence or the game scene's
// fade-in is over.
constexpr double kFirstStep = 2.5;
// Counted from the first step, so the second runs 3.5 seconds after the set-up.
constexpr double kSecondStep = 1.0;
// Counted from the second step, 4.5 seconds after the set-up. The viewer's opening animation takes
// 0.5 seconds, so its buttons are enabled again by then.
constexpr double kThirdStep = 1.0;

// Followers and Profile play in the game scene, the other showcases in the lobby. Enter picks the
// saved node by this and Update picks the root to wait for, so the two have to agree or the runner
// would wait for a scene that does not come.
bool InLobby(CollectionShowcase show) {
    return show != CollectionShowcase::Followers && show != CollectionShowcase::Profile;
}

class CollectionShowcaseRunner final : public engine::Component {
public:
    CollectionShowcase Show = CollectionShowcase::Lobby;

    void Update() override {
        if (!entered_) {
            Enter();
            return;
        }
        RootUIController* root = InLobby(Show) ? static_cast<RootUIController*>(LobbySceneUIController::Instance.Get())
                                               : static_cast<RootUIController*>(GameSceneUIController::Instance.Get());
        // The root counts as set up once it has its back-key stack; until then the clock does not
        // start.
        if (!root || !root->OnESCActionStack) return;
        const double now = GetEngine().GetTime().Now;
        if (setUpAt_ < 0) setUpAt_ = now;
        const double since = now - setUpAt_;
        if (step_ == 0 && since >= kFirstStep) {
            First();
            ++step_;
        } else if (step_ == 1 && since >= kFirstStep + kSecondStep) {
            Second();
            ++step_;
        } else if (step_ == 2 && since >= kFirstStep + kSecondStep + kThirdStep) {
            // Just the history picture gets this far; the other showcases end in First or Second.
            if (Show == CollectionShowcase::HistoryPicture) {
                if (ContentViewerUIController* viewer = ContentViewerUIController::Instance.Get()) {
                    if (viewer->Button_SwitchContent) viewer->Button_SwitchContent->Press();
                }
            }
            Done();
        }
    }

private:
    void First() {
        if (Show == CollectionShowcase::Lobby) return Done();
        if (InLobby(Show)) {
            LobbySceneUIController* lobby = LobbySceneUIController::Instance.Get();
            auto* panel = lobby ? lobby->GetGameObject().GetComponentInChildren<UIButtonView>() : nullptr;
            // Button 0 opens the history, button 1 the achievements. The size check below skips
            // the press on a shorter panel.
            const std::size_t button = Show == CollectionShowcase::Achievements ? 1 : 0;
            if (panel && panel->Buttons().size() > button) panel->Buttons()[button]->Press();
            // The history picture keeps the runner alive, so that Second can open a picture over
            // the list.
            if (Show != CollectionShowcase::HistoryPicture) Done();
            return;
        }
        GameSceneUIController* scene = GameSceneUIController::Instance.Get();
        auto* tabs = scene ? scene->GetGameObject().GetComponentInChildren<UITabBarView>() : nullptr;
        // Pressed for Followers and Profile alike; the profile is then opened from Second.
        if (tabs && tabs->Button_ShowFollowerView) tabs->Button_ShowFollowerView->Press();
        if (Show == CollectionShowcase::Followers) Done();
    }
    void Second() {
        if (Show == CollectionShowcase::Profile) {
            if (ProfileViewUIController* profile = ProfileViewUIController::Instance.Get()) profile->ShowContent(4);
            return Done();
        }
        // Reached by the history picture alone. Entry 6001 is one of the two that Enter unlocks.
        ContentViewerUIController* viewer = ContentViewerUIController::Instance.Get();
        const History* entry = Table::History.Find(6001);
        if (viewer && entry) viewer->ShowImage(*entry);
    }
    // Leaves entered_ false when something is not ready yet, so Update calls it again on the next
    // frame and nothing is changed before all the checks pass.
    void Enter() {
        // The banner and the texts are the start-up's last steps before the touch.
        if (!NotificationController::Instance || !LanguageManager::Instance) return;
        auto* loading = GetEngine().FindComponent<LoadingSceneUIController>();
        if (!loading) return;
        GameData::Data_GameComplete(true);
        for (std::int32_t route : {1000, 1010, 1011}) GameData::UnlockRoute(route);
        for (std::int32_t entry : {6001, 6003}) GameData::SetHistory(entry, true);
        GameData::SetAchievement(2001, true);
        GameData::SetAchievement(2003, true);
        GameData::Data_ID(InLobby(Show) ? kLobbyNode : kChapterOneNode);
        for (std::int32_t character : {1, 2, 3, 4, 5, 6}) GameData::SetCharacterUnlocked(character, true);
        const std::pair<std::int32_t, std::int32_t> reliabilities[] = {{2, 35}, {3, 62}, {4, 18}, {5, 47}};
        for (const auto& [character, value] : reliabilities) GameData::SetReliability(character, value);
        // Pairs of a character and one piece of information; a character is repeated for each
        // further piece, as 4 is for its three.
        const std::pair<std::int32_t, std::int32_t> known[] = {{1, 9009}, {2, 9002}, {2, 9011}, {3, 9001}, {3, 9012},
                                                               {4, 9004}, {4, 9014}, {4, 9015}, {5, 9005}, {6, 9007}};
        for (const auto& [character, info] : known) GameData::AddCharacterInformation(character, info);
        // Saved before the touch, so the save already holds the prepared progress when the loading
        // screen moves on.
        GameData::SaveData_GameData();
        loading->OnScreenTouch();
        entered_ = true;
    }
    void Done() { GetEngine().Destroy(GetGameObject()); }

    bool entered_ = false;
    // Negative until the first frame on which the scene is set up, then the time of that frame.
    double setUpAt_ = -1;
    int step_ = 0;
};

}  // namespace

// The match is exact and case-sensitive: "history" gives History, "History" gives nothing.
std::optional<CollectionShowcase> ParseCollectionShowcase(std::string_view name) {
    if (name == "lobby") return CollectionShowcase::Lobby;
    if (name == "history") return CollectionShowcase::History;
    if (name == "achievements") return CollectionShowcase::Achievements;
    if (name == "history-picture") return CollectionShowcase::HistoryPicture;
    if (name == "followers") return CollectionShowcase::Followers;
    if (name == "profile") return CollectionShowcase::Profile;
    return std::nullopt;
}

void StartCollectionShowcase(engine::Engine& engine, CollectionShowcase show) {
    engine::GameObject& object = engine.CreateObject("CollectionShowcase");
    // The steps run in the scene that follows the loading screen, so the object has to outlive the
    // scene it is made in.
    object.SetSurvivesSceneLoad(true);
    object.AddComponent<CollectionShowcaseRunner>().Show = show;
}

}  // namespace quorvel
